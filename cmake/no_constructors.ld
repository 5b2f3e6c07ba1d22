/* Read by the linker beside its own script when it links a saver. A saver starts at its own
   entry, with no runtime that would run the constructors of global objects (or register their
   destructors): the link fails where one has any, instead of leaving the object unmade. With
   none, the constructor list holds only its two end marks. */
ASSERT(___DTOR_LIST__ - ___CTOR_LIST__ == 8, "a global object needs a constructor or destructor, and a saver has no runtime to run it")
