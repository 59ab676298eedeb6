#pragma once

#include <QString>

// The fonts compiled into the program, from the Liberation family, whose
// widths match those the fixed layouts and the documents were drawn for.
namespace vitrana::fonts {

// The compiled-in families: Liberation Sans stands in for "MS Sans Serif"
// and "Arial" (whose widths it shares), Liberation Serif for "Eterna".
// Asking for a family fontconfig lacks would cost a substitution search at
// every font looked up.
inline const QString SansFamily = QStringLiteral("Liberation Sans");
inline const QString SerifFamily = QStringLiteral("Liberation Serif");

// Adds Liberation Sans regular and bold and Liberation Serif bold to the
// application's fonts, the first time it is called in a process; later calls
// do nothing. Should one fail to load, the machine's look-alikes stand in.
// Needs the application object.
void registerBundledFonts();

}  // namespace vitrana::fonts
