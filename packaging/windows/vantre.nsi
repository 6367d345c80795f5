; SPDX-License-Identifier: GPL-3.0-or-later
; Vantre's installer for Windows: per user, so it asks for no administrator rights. It puts the
; app's folder under the user's programs folder, a Start-menu entry with the app's icon, and an
; uninstaller in the list of installed programs; the uninstaller removes exactly what was put.
; Silent with /S.
;
; makensis -DVERSION=X.Y.Z -DINSTALL=NSH -DFILES=NSH -DICON=ICO -DOUTFILE=EXE -DSIZE_KIB=N vantre.nsi
;   INSTALL the app's folder (scripts/windows/deploy) as SetOutPath and File lines, in name order
;   FILES   the uninstaller's list of that folder: Delete and RMDir lines (scripts/windows/installer)

; The app is 64-bit, and so is its installer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantre"

Name "Vantre"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vantre"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Vantre"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Vantre installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vantre.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Vantre"
  SetShellVarContext current
  !include "${INSTALL}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Vantre.lnk" "$INSTDIR\vantre.exe" "" "$INSTDIR\vantre.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Vantre"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vantre.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Vantre"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KIB}
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Vantre.lnk"
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
