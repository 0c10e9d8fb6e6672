#pragma once
// The shell's special folders the program uses. Qt Core only, so that the list
// store and morvane-cli find the same folders as the windows.

#include <QString>

enum SpecialFolder { CSIDL_PERSONAL = 5, CSIDL_LOCAL_APPDATA = 28 };

// The file-system path of a special folder, without a trailing separator. When
// the platform cannot tell, the home folder (then the temporary folder) stands in.
QString GetSpecialFolderPath(int csidl);
