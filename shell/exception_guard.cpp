#include "exception_guard.h"

// g++ has no __try/__except on i686, so the frame is registered by hand: the system walks
// the chain that starts at the thread's ExceptionList and offers each exception to our handler.
struct GuardFrame {
    EXCEPTION_REGISTRATION_RECORD registration;  // first, so the frame's address is the record's
    void* resume[5];                             // __builtin_setjmp buffer
    DWORD exceptionCode;
};

// The head of the chain is the first word of the thread's information block, at fs:0.
static EXCEPTION_REGISTRATION_RECORD* ChainHead()
{
    EXCEPTION_REGISTRATION_RECORD* head;
    __asm__ volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}

static void SetChainHead(EXCEPTION_REGISTRATION_RECORD* head)
{
    __asm__ volatile("movl %0, %%fs:0" : : "r"(head) : "memory");
}

static EXCEPTION_DISPOSITION NTAPI GuardHandler(EXCEPTION_RECORD* record, void* frame, CONTEXT* context, void*)
{
    if (record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND))
        return ExceptionContinueSearch;

    EXCEPTION_POINTERS pointers = {record, context};
    LONG verdict = UnhandledExceptionFilter(&pointers);
    if (verdict == EXCEPTION_CONTINUE_EXECUTION)
        return ExceptionContinueExecution;
    if (verdict != EXCEPTION_EXECUTE_HANDLER)
        return ExceptionContinueSearch;

    GuardFrame* guard = static_cast<GuardFrame*>(frame);
    guard->exceptionCode = record->ExceptionCode;
    // Let the frames inside ours unwind before we resume where the guard was set up.
    RtlUnwind(frame, nullptr, record, nullptr);
    __builtin_longjmp(guard->resume, 1);
}

BOOL RunGuarded(LONG_PTR (*call)(const void* context), const void* context, LONG_PTR* result, DWORD* exceptionCode)
{
    // The system accepts only records that lie on the thread's stack.
    volatile GuardFrame guard;
    GuardFrame* frame = const_cast<GuardFrame*>(&guard);
    frame->registration.Handler = GuardHandler;
    frame->registration.Next = ChainHead();
    frame->exceptionCode = 0;

    if (__builtin_setjmp(frame->resume) != 0) {
        SetChainHead(frame->registration.Next);
        *exceptionCode = frame->exceptionCode;
        return FALSE;
    }
    SetChainHead(&frame->registration);
    *result = call(context);
    SetChainHead(frame->registration.Next);
    return TRUE;
}
