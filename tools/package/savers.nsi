; The savers' installer. It copies the savers into the system folder of 32-bit programs, where
; the screen saver settings find them, and registers its uninstaller in the list of installed
; programs; it changes nothing else. /S installs and uninstalls without asking.
; Made by tools/package/build, which defines VERSION, SAVERS (the folder of the .scr files),
; SAVER_LIST (an include with ForEachSaver), SIZE_KB and OUTFILE.
; ANSI, not NSIS's default Unicode: the Windows 95/98 family has the W functions only as stubs
; that fail, and the installer must run on every Windows the savers run on.
Unicode false
!include LogicLib.nsh
!include x64.nsh
!include "${SAVER_LIST}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Savers"

Name "Savers ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
; Only the uninstaller goes here.
InstallDir "$PROGRAMFILES\Savers"
ShowInstDetails show
ShowUninstDetails show
SetCompressor /SOLID lzma

VIProductVersion "${VERSION}"
VIAddVersionKey ProductName "Savers"
VIAddVersionKey FileDescription "Savers ${VERSION} setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey LegalCopyright "Free to copy and share"

Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var SaverFolder

; On 64-bit Windows this 32-bit installer's $SYSDIR names System32 and the platform sends what
; it writes there on to SysWOW64; the folder is named as it is, so that the path the installer
; shows is the true one.
!macro FindSaverFolder
  ${If} ${IsWow64}
    StrCpy $SaverFolder "$WINDIR\SysWOW64"
  ${Else}
    StrCpy $SaverFolder "$SYSDIR"
  ${EndIf}
!macroend

!macro CopySaver FILE
  File "${SAVERS}\${FILE}"
!macroend

!macro DeleteSaver FILE
  Delete "$SaverFolder\${FILE}"
!macroend

Function .onInit
  !insertmacro FindSaverFolder
FunctionEnd

Function un.onInit
  !insertmacro FindSaverFolder
FunctionEnd

Section
  SetOutPath "$SaverFolder"
  !insertmacro ForEachSaver CopySaver

  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "Savers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" EstimatedSize ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoRepair 1
SectionEnd

Section Uninstall
  !insertmacro ForEachSaver DeleteSaver
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
