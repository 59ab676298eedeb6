#include "resources/BundledFonts.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace vitrana::fonts {
namespace {

const char* const BundledFonts[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                    "LiberationSerif-Bold.ttf"};

// The bytes of an uncompressed resource where the program holds them, not
// copied: a font given by its file name would be read into a copy.
QByteArray compiledInFile(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

bool addBundledFonts()
{
    for (const char* file : BundledFonts) {
        if (QFontDatabase::addApplicationFontFromData(compiledInFile(QStringLiteral(":/fonts/") + QLatin1String(file)))
            < 0)
            qWarning("Vitrana: the compiled-in font %s did not load", file);
    }
    QFont::insertSubstitution(SansFamily, QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(SerifFamily, QStringLiteral("DejaVu Serif"));
    return true;
}

}  // namespace

void registerBundledFonts()
{
    // The windows and the document generator both ask; the font database
    // takes each font once.
    [[maybe_unused]] static const bool registered = addBundledFonts();
}

}  // namespace vitrana::fonts
