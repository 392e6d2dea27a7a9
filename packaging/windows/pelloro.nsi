; Pelloro's setup program for Windows. It installs the Windows installation tree
; (whatever `cmake --install` put there) for the current user, without
; administrator rights, or for all users; records the chosen language for the
; program's first start (Software\Harnox\pelloro, value InstallerLanguage, in
; HKCU or HKLM); adds a Start-menu shortcut; and registers an uninstaller under
; Apps & features that removes exactly what was installed and leaves the user's
; settings (settings.json in %APPDATA%\Harnox\pelloro) alone.
;
; Built by packaging/windows/BuildInstaller.cmake, which passes:
;   VERSION, FILE_VERSION, OUTPUT, ICON, SIZE_KB, INSTALL_LIST, UNINSTALL_LIST,
;   LANGUAGES (the languages and their texts, made from the catalogues)
;
; Command line, besides NSIS's own /S (silent) and /D=folder:
;   /LANG=code    the language by its two-letter code (en, ru, id, cs, de, es, fr,
;                 it, nl, pl, pt, sv, tr, zh, ja, ko); without it the language
;                 page asks, and a silent run takes the system's language when it
;                 is one of these, else English
;   /ALLUSERS     install for all users (needs administrator rights)
;   /CURRENTUSER  install for the current user (the default; wins over /ALLUSERS)
; Exit codes: 0 installed, 1 cancelled by the user, 2 failed (for example no
; rights for an all-users installation, or a file that cannot be written).

Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true
AllowSkipFiles off

!define PRODUCT_NAME "Pelloro"
!define PRODUCT_ID "pelloro"
!define COMPANY "Harnox"
!define LANGUAGE_KEY "Software\Harnox\${PRODUCT_ID}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT_ID}"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"

Name "${PRODUCT_NAME}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT_NAME}"
BrandingText "${COMPANY} ${PRODUCT_NAME} ${VERSION}"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=1033 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT_NAME} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COMPANY}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

Var AllUsers        ; 1 for an all-users installation
Var LanguageCode    ; the two-letter code written as InstallerLanguage
Var ModeCurrentUser ; the install-mode page's radio button

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_ALWAYSSHOW
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PRODUCT_ID}.exe"

!insertmacro MUI_PAGE_WELCOME
Page custom InstallModePage InstallModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The interface languages in the program's order, each with the install-mode
; page's texts (language strings installModeTitle, installModeSubtitle,
; installModeTop, installModeAllUsers, installModeCurrentUser), the macro
; LANGUAGE_ID_OF_CODE ($0: a two-letter code -> $1: its language id, or "" when it
; names none of ours) and the function SetLanguageCode ($LANGUAGE -> $LanguageCode;
; English for a language id from elsewhere). Made from the catalogues in po/ by
; tools/l10n/generate_texts.py; the language page shows the languages under the
; names NSIS's own language files give them.
!include "${LANGUAGES}"
!insertmacro MUI_RESERVEFILE_LANGDLL

; Leaves with exit code 2, and with no dialog in a silent run.
!macro FAIL_WITH_EXIT_CODE_2
  SetErrorLevel 2
  Quit
!macroend

; Sets the folders and registry hive of the chosen installation kind.
Function UseInstallMode
  ${If} $AllUsers == 1
    SetShellVarContext all
    StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT_NAME}"
  ${Else}
    SetShellVarContext current
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT_NAME}"
  ${EndIf}
FunctionEnd

Function .onInit
  ${GetParameters} $R0

  ClearErrors
  ${GetOptions} $R0 "/LANG=" $0
  ${IfNot} ${Errors}
    !insertmacro LANGUAGE_ID_OF_CODE
    ${If} $1 == ""
      !insertmacro FAIL_WITH_EXIT_CODE_2
    ${EndIf}
    StrCpy $LANGUAGE $1
  ${Else}
    !insertmacro MUI_LANGDLL_DISPLAY
  ${EndIf}
  Call SetLanguageCode

  StrCpy $AllUsers 0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $0
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CURRENTUSER" $0
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
  ${EndIf}
  UserInfo::GetAccountType
  Pop $0
  ${If} $AllUsers == 1
  ${AndIf} $0 != "Admin"
    !insertmacro FAIL_WITH_EXIT_CODE_2
  ${EndIf}

  ; A folder given with /D= wins over the kind's default folder. (Compared
  ; before the kind changes what $LOCALAPPDATA means.)
  StrCpy $R1 $INSTDIR
  StrCpy $R2 "$LOCALAPPDATA\Programs\${PRODUCT_NAME}"
  Call UseInstallMode
  ${If} $R1 != $R2
    StrCpy $INSTDIR $R1
  ${EndIf}
FunctionEnd

; The choice between the current user and all users, offered where the setup
; program runs with administrator rights.
Function InstallModePage
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(installModeTitle)" "$(installModeSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 40u "$(installModeTop)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 50u 90% 12u "$(installModeCurrentUser)"
  Pop $ModeCurrentUser
  ${NSD_CreateRadioButton} 10u 66u 90% 12u "$(installModeAllUsers)"
  Pop $0
  ${If} $AllUsers == 1
    ${NSD_Check} $0
  ${Else}
    ${NSD_Check} $ModeCurrentUser
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function InstallModePageLeave
  ${NSD_GetState} $ModeCurrentUser $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $AllUsers 0
  ${Else}
    StrCpy $AllUsers 1
  ${EndIf}
  Call UseInstallMode
FunctionEnd

; An installation over an earlier one waits, up to ten seconds, while something
; still holds the program file open: a virus scanner, or the shell reading the
; icon for the shortcut the earlier installation made. A running Pelloro holds it
; for longer, and the file copy that follows then fails with exit code 2.
Function WaitWhileProgramFileIsHeld
  IfFileExists "$INSTDIR\${PRODUCT_ID}.exe" 0 done
  StrCpy $R9 0
  ${Do}
    ClearErrors
    FileOpen $R8 "$INSTDIR\${PRODUCT_ID}.exe" a
    ${IfNot} ${Errors}
      FileClose $R8
      ${Break}
    ${EndIf}
    IntOp $R9 $R9 + 1
    ${If} $R9 >= 50
      ${Break}
    ${EndIf}
    Sleep 200
  ${Loop}
  done:
FunctionEnd

Section "Pelloro" SectionProgram
  SectionIn RO
  SetOverwrite on
  Call WaitWhileProgramFileIsHeld
  ; The files of the installation tree (generated list).
  !include "${INSTALL_LIST}"
  SetOutPath "$INSTDIR"
  ClearErrors
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  ${If} ${Errors}
    !insertmacro FAIL_WITH_EXIT_CODE_2
  ${EndIf}

  ; The same path every time, so a second installation replaces the shortcut.
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${PRODUCT_ID}.exe" "" "$INSTDIR\${PRODUCT_ID}.exe" 0

  ; SHCTX is HKCU for the current user, HKLM for all users.
  WriteRegStr SHCTX "${LANGUAGE_KEY}" "InstallerLanguage" "$LanguageCode"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\${PRODUCT_ID}.exe$\",0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\${UNINSTALLER}$\""
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\${UNINSTALLER}$\" /S"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; The uninstaller finds its kind by where it lies: the folder that the machine's
; Apps & features entry names is an all-users installation.
Function un.onInit
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 == $INSTDIR
    StrCpy $AllUsers 1
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      ${IfNot} ${Silent}
        ; Ask Windows for administrator rights by starting again elevated.
        ExecShell "runas" "$EXEPATH" "_?=$INSTDIR"
      ${EndIf}
      !insertmacro FAIL_WITH_EXIT_CODE_2
    ${EndIf}
    SetShellVarContext all
  ${Else}
    StrCpy $AllUsers 0
    SetShellVarContext current
  ${EndIf}
  ; The uninstaller speaks the language chosen at installation.
  ReadRegStr $0 SHCTX "${LANGUAGE_KEY}" "InstallerLanguage"
  !insertmacro LANGUAGE_ID_OF_CODE
  ${If} $1 != ""
    StrCpy $LANGUAGE $1
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; The files of the installation tree, then its folders, deepest first
  ; (generated list); a folder that still holds something else stays.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"

  Delete "${SHORTCUT}"

  ; Only what the installer wrote; the user's settings file is not ours to remove.
  DeleteRegValue SHCTX "${LANGUAGE_KEY}" "InstallerLanguage"
  DeleteRegKey /ifempty SHCTX "${LANGUAGE_KEY}"
  DeleteRegKey /ifempty SHCTX "Software\Harnox"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
