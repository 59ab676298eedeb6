// Looks at the pixels of every window, under a light and a dark desktop
// palette: the fixed ground where the window has one, text that stands out
// from its ground in the right polarity, and never one flat colour.
#include "Contrast.h"
#include "EveryWindow.h"
#include "GuiTestSupport.h"
#include "gui/main/MainWindow.h"
#include "resources/Pictures.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

struct WindowLook {
    QString textWidget;           // a text-bearing control whose pixels are read
    bool darkText;                // dark text on a light ground, or the reverse
    QColor ground;                // the window's most common colour; invalid: a picture
    bool followsDesktop = false;  // takes the desktop's colours: dark text only on a light desktop
};

const QHash<QString, WindowLook> Looks = {
    {u"frmSplash"_s, {u"Label1"_s, true, QColor()}},
    {u"Form1"_s, {u"Label11"_s, true, QColor()}},
    {u"Options"_s, {u"Label1"_s, false, QColor(0, 0, 64)}},
    {u"Form3"_s, {u"Image1"_s, true, QColor(232, 232, 232)}},
    {u"About_Vitrana"_s, {u"lblTitle"_s, true, QColor(212, 208, 200)}},
    {u"Form2"_s, {u"PeakChart"_s, true, QColor(Qt::white)}},
    {u"TradeOffs"_s, {u"TradeOffs_Summary"_s, true, QColor(), true}},
    {u"Compare"_s, {u"Compare_Summary"_s, true, QColor(), true}},
    {u"Ranking"_s, {u"Ranking_Summary"_s, true, QColor(), true}},
    {u"Building"_s, {u"Building_Summary"_s, true, QColor(), true}},
};

// The most common colour of the image and its share of the pixels.
std::pair<QColor, double> dominantColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return {QColor(most), static_cast<double>(mostCount) / (image.width() * image.height())};
}

// Pixels that read as text on the ground: 4.5:1 against it, on the side
// of it the text should be.
int textPixels(const QImage& image, const QColor& ground, bool darkText)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const bool darker = luminance(pixel) < luminance(ground);
            count += (darker == darkText && contrastRatio(pixel, ground) >= 4.5) ? 1 : 0;
        }
    }
    return count;
}

// The drawing a picture label shows, stretched to the label as the label
// stretches it, in device pixels.
QImage stretchedPicture(const QLabel* label, const QString& resource, qreal ratio)
{
    return vitrana::pictures::sharpPicture(resource, ratio)
        .toImage()
        .scaled(label->size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The share of the label's visible pixels in the window's picture that
// show the drawing: within two levels per channel of the stretched drawing.
// Controls and text on top of it hide the rest.
double shareShowingPicture(const QImage& window, const QLabel* label, const QString& resource)
{
    const qreal ratio = window.devicePixelRatio();
    const QImage expected = stretchedPicture(label, resource, ratio);
    const QWidget* parent = label->parentWidget();
    const QRect visible = label->rect().intersected(QRect(label->mapFrom(parent, QPoint()), parent->size()));
    const QRect area(visible.topLeft() * ratio, visible.size() * ratio);
    const QPoint offset = label->mapTo(label->window(), QPoint()) * ratio;
    int matching = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb seen = window.pixel(offset + QPoint(x, y));
            const QRgb drawn = expected.pixel(x, y);
            const bool same = qAbs(qRed(seen) - qRed(drawn)) <= 2 && qAbs(qGreen(seen) - qGreen(drawn)) <= 2
                              && qAbs(qBlue(seen) - qBlue(drawn)) <= 2;
            matching += same ? 1 : 0;
        }
    }
    return static_cast<double>(matching) / (area.width() * area.height());
}

}  // namespace

class WindowPixelsTest : public QObject {
    Q_OBJECT

private:
    EveryWindow every;

private slots:
    void cleanup()
    {
        closeAllWindows();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void windowIsReadable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("dark");
        for (const QString& name : everyWindowName()) {
            QTest::addRow("%s light", qPrintable(name)) << name << false;
            QTest::addRow("%s dark", qPrintable(name)) << name << true;
        }
    }

    void windowIsReadable()
    {
        QFETCH(QString, window);
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? darkDesktopPalette() : QApplication::style()->standardPalette());
        QWidget* shown = every.open(window);
        QVERIFY(shown);
        const WindowLook look = Looks.value(window);
        const QImage picture = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = picture.devicePixelRatio();

        const auto [ground, share] = dominantColour(picture);
        QVERIFY2(share < 0.98, qPrintable(u"flat window, %1 of it %2"_s.arg(share).arg(ground.name())));
        if (look.ground.isValid())
            QCOMPARE(ground.name(), look.ground.name());

        auto* text = shown->findChild<QWidget*>(look.textWidget);
        QVERIFY(text);
        const QRect area(text->mapTo(shown, QPoint()) * ratio, text->size() * ratio);
        const QImage textArea = picture.copy(area);
        const QColor textGround = dominantColour(textArea).first;
        const bool darkText = look.followsDesktop ? !dark : look.darkText;
        QVERIFY2((luminance(textGround) > 0.5) == darkText, qPrintable(textGround.name()));
        const int readable = textPixels(textArea, textGround, darkText);
        QVERIFY2(readable > 40, qPrintable(u"%1 text pixels on %2"_s.arg(readable).arg(textGround.name())));
    }

    // The pictures come in the rendering that matches the screen's scale.
    void picturesMatchTheScale_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("picture");
        QTest::newRow("frmSplash") << u"frmSplash"_s << u"imgLogo"_s;
        QTest::newRow("Form1") << u"Form1"_s << u"Image1"_s;
    }

    void picturesMatchTheScale()
    {
        QFETCH(QString, window);
        QFETCH(QString, picture);
        QWidget* shown = every.open(window);
        QVERIFY(shown);
        auto* label = shown->findChild<QLabel*>(picture);
        QVERIFY(label);
        QVERIFY(!label->pixmap().isNull());
        QCOMPARE(label->pixmap().devicePixelRatio(), shown->devicePixelRatioF() > 1.0 ? 2.0 : 1.0);
    }

    // The pictures behind the splash window's and the main window's
    // controls show in the window as drawn, under either desktop palette,
    // and again when the window is opened a second time. The main window's
    // picture is so pale that a blank white ground passes every other check.
    void picturesShow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<bool>("dark");
        for (const bool dark : {false, true}) {
            const char* palette = dark ? "dark" : "light";
            QTest::addRow("frmSplash %s", palette)
                << u"frmSplash"_s << u"imgLogo"_s << vitrana::pictures::Splash << dark;
            QTest::addRow("Form1 %s", palette) << u"Form1"_s << u"Image1"_s << vitrana::pictures::Background << dark;
        }
    }

    void picturesShow()
    {
        QFETCH(QString, window);
        QFETCH(QString, picture);
        QFETCH(QString, resource);
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? darkDesktopPalette() : QApplication::style()->standardPalette());
        QWidget* shown = every.open(window);
        QVERIFY(shown);
        auto* label = shown->findChild<QLabel*>(picture);
        QVERIFY(label);
        const QImage seen = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double share = shareShowingPicture(seen, label, resource);
        QVERIFY2(share > 0.5, qPrintable(u"%1 of %2 shows the picture"_s.arg(share).arg(picture)));
    }

    // The range boxes stay disabled; their grey text still reads at 4.5:1
    // against their ground, on any desktop.
    void disabledRangeTextReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void disabledRangeTextReads()
    {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? darkDesktopPalette() : QApplication::style()->standardPalette());
        auto* form = qobject_cast<vitrana::MainWindow*>(every.open(u"Form1"_s));
        QVERIFY(form);
        QLineEdit* box = form->TxtBox_MaxPeakCooling;
        QVERIFY(!box->isEnabled());
        const QImage whole = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int frame = static_cast<int>(3 * whole.devicePixelRatio());  // inside the box's frame
        const QImage picture = whole.copy(whole.rect().adjusted(frame, frame, -frame, -frame));
        const QColor ground = dominantColour(picture).first;
        QColor darkest = ground;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (luminance(picture.pixelColor(x, y)) < luminance(darkest))
                    darkest = picture.pixelColor(x, y);
            }
        }
        QVERIFY2(contrastRatio(box->palette().color(QPalette::Disabled, QPalette::Text), ground) >= 4.5,
                 qPrintable(ground.name()));
        QVERIFY2(contrastRatio(darkest, ground) >= 4.5, qPrintable(darkest.name() + u" on "_s + ground.name()));
    }
};

QTEST_MAIN(WindowPixelsTest)
#include "WindowPixelsTest.moc"
