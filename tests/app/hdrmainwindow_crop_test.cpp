// The crop window over the main window's picture: a photo is opened, the
// window is opened for a save, shows the picture's size, and hands out the
// caption typed into it. With LUMETRA_SCREENSHOT_DIR set
// (scripts/screenshot-crop-window.sh) it is kept as "crop-window.png" with
// the golden spiral, centre marks and a caption on a band.
#include "hdrmainwindow.h"

#include "cropcontrols.h"
#include "croplabel.h"
#include "cropselection.h"
#include "cropwindow.h"
#include "exposureseries.h"
#include "GUI_ComboBox.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "postprocessing/COperatorCatalogue.h"
#include "options.h"

#include "GUI_LineEdit.h"
#include "GUI_PushButton.h"
#include "MP_settings.h"

#include "app_test_support.h"
#include "modal_script_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

class CropWindowAppTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        COptions::getInstance();
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { errors << text; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    }
    void TearDown() override
    {
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    static void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
    {
        AppTest::sendMouse(w, type, p, held);
    }

    std::unique_ptr<HDRMainWindow> window;
    QStringList errors;
};

} // namespace

TEST_F(CropWindowAppTest, TheWindowShowsTheResultAndHandsOutTheCaption)
{
    const QString path = AppTest::photoPath();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    CCropWindow* crop = w.findChild<CCropWindow*>(QStringLiteral("crop_window"));
    ASSERT_NE(crop, nullptr);
    int pw = 0, ph = 0;
    ASSERT_NE(w.GetActualResultBuffer(&pw, &ph), nullptr);

    QString status;
    QTimer::singleShot(100, crop, [&] {
        QApplication::processEvents();
        CCropTopControls* top = crop->TopControls();
        top->HelperButton(3)->click();
        top->CenterButton()->click();
        crop->SubtitleControls()->BackgroundButton()->click();
        crop->SubtitleControls()->TextEdit()->setText(QStringLiteral("Colour and light"));
        status = crop->StatusLabel()->text();
        // Pull the left edge in by an eighth: the kept ratio follows.
        QWidget* canvas = crop->Canvas();
        const QRect r = QRect(crop->Canvas()->Selection()->Selection());
        const QPoint from(r.left(), r.center().y());
        const QPoint to = from + QPoint(r.width() / 8, 0);
        mouse(canvas, QEvent::MouseMove, from, Qt::NoButton);
        mouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(canvas, QEvent::MouseMove, to, Qt::LeftButton);
        mouse(canvas, QEvent::MouseButtonRelease, to, Qt::NoButton);
        mouse(canvas, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
        const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QApplication::processEvents();
            crop->grab().save(QDir(shots).filePath(QStringLiteral("crop-window.png")));
        }
        crop->BottomControls()->AcceptButton(CCropWindow::eMODE_RESULT_IMAGE)->click();
    });
    const SCropResult result = crop->Show(CCropWindow::eMODE_RESULT_IMAGE);
    ASSERT_FALSE(result.bIsRejected);
    // The picture's own ratio is held, narrowed in single precision: a pixel
    // may go.
    const QStringList parts = status.split(QLatin1Char(' '));
    ASSERT_EQ(parts.size(), 5) << status.toStdString();
    EXPECT_NEAR(parts[0].toInt(), w.m_pExposureSeries->m_iWidth, 1);
    EXPECT_NEAR(parts[2].toInt(), w.m_pExposureSeries->m_iHeight, 1);
    EXPECT_EQ(parts[4], QStringLiteral("Pixel"));
    EXPECT_TRUE(result.sCropData.bIsCropUsed);
    EXPECT_EQ(result.sCropData.strText, QStringLiteral("Colour and light"));
    EXPECT_TRUE(result.sCropData.bHasBackground);
    EXPECT_EQ(result.sCropData.eHelper, SCropData::eHELPER_SPIRAL);
    EXPECT_GT(result.sCropData.rRectCropRel.Left(), 0.1f);
}

// An operator page with an effect curve: the picker shows its preset and
// the curve over the picture. With LUMETRA_SCREENSHOT_DIR set the
// post-processing dock is kept as "position-picker.png".
TEST_F(CropWindowAppTest, AnOperatorPageShowsItsCurvePicker)
{
    const QString path = AppTest::photoPath();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    HDRPostProcessingDockWidget* dock = w.m_pPostProcessingDockWidget;
    const COperatorCatalogue& c = dock->Catalogue();
    int index = -1;
    for (int i = 0; i < c.Count(); ++i)
        if (c.Entry(i).record.Kernel == QLatin1String("MP_calcPixelSoftContrast"))
            index = i;
    ASSERT_GE(index, 0);
    ASSERT_NE(dock->addNewOperator(dock->m_vlOperatorItems[static_cast<size_t>(index)]), nullptr);
    const int page = dock->FindOperatorListItemIdx(dock->m_vlOperatorItems[static_cast<size_t>(index)]->data(Qt::UserRole).toUInt());
    const SParameterSet& set = dock->m_vlParameterSets[static_cast<size_t>(page)];
    ASSERT_FALSE(set.vlSplinePickers.isEmpty());
    HDRPositionPicker* picker = set.vlSplinePickers[0];
    ASSERT_NE(picker->PresetList(), nullptr);
    EXPECT_GT(picker->PresetList()->currentIndex(), 0);
    QApplication::processEvents();
    EXPECT_FALSE(picker->Box()->pixmap().isNull());
    const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        for (QPushButton* b : dock->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Experte"))
                b->click();
        QApplication::processEvents();
        QWidget* pageWidget = picker->parentWidget();
        pageWidget->grab().save(QDir(shots).filePath(QStringLiteral("position-picker.png")));
    }
}

// Saving three pictures of different proportions one after the other, each
// through the crop window as it opens: every file is its picture's own full
// frame, and the window says so, whatever the picture before it was.
TEST_F(CropWindowAppTest, EachNewPictureStartsWithItsOwnFullFrame)
{
    HDRMainWindow& w = *window;
    w.show();
    const QString tiff16 = QStringLiteral("TIFF 16-Bit (*.tiff)");
    for (const char* size : {"862x574", "900x600", "800x600"}) {
        SCOPED_TRACE(size);
        const QString picture = QDir::home().filePath(QStringLiteral("bild_%1.png").arg(size));
        ASSERT_EQ(QProcess::execute("convert", {"-size", size, "gradient:orange-navy", picture}), 0)
            << "ImageMagick is needed";
        w.loadImage(picture);
        ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
        QString status;
        AppTest::ModalScript script;
        script.cropWindow([&](CCropWindow& crop) { status = crop.StatusLabel()->text(); })
            .fileDialog(QStringLiteral("ergebnis_%1").arg(size), tiff16);
        w.saveResultImageAct->trigger();
        ASSERT_TRUE(script.finished());
        const QString expected = QString::fromLatin1(size).replace('x', ' ');
        EXPECT_EQ(status, QString::fromLatin1(size).replace('x', QStringLiteral(" x ")) + QStringLiteral("  Pixel"));
        QProcess identify;
        identify.start("identify", {"-format", "%w %h", QDir::home().filePath(QStringLiteral("ergebnis_%1.tiff").arg(size))});
        identify.waitForFinished();
        EXPECT_EQ(QString::fromLatin1(identify.readAllStandardOutput()), expected);
    }
}

// A 4000 x 3000 photo in the crop window: untouched, every aspect preset
// selects the largest rectangle of its ratio (the whole frame for the free
// choices and the photo's own ratio, 3000 x 3000 for a square), a square
// moved aside keeps that size (on a 24-megapixel photo too), and the saved
// files have the sizes the window named.
TEST_F(CropWindowAppTest, EveryAspectPresetSelectsItsLargestRectangleOfTheFullPhoto)
{
    HDRMainWindow& w = *window;
    w.show();
    int width = 0, height = 0;
    const auto open = [&](int wide, int high) {
        width = wide;
        height = high;
        const QString photo = QDir::home().filePath(QStringLiteral("foto_%1.png").arg(wide));
        ASSERT_EQ(QProcess::execute("convert", {"-size", QStringLiteral("%1x%2").arg(wide).arg(high),
                                                "gradient:orange-navy", photo}),
                  0)
            << "ImageMagick is needed";
        w.loadImage(photo);
        ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(open(4000, 3000));

    const auto expected = [&](CAspectRatio::ERatios e) {
        if (e == CAspectRatio::eRATIO_FREE || e == CAspectRatio::eRATIO_FREE_AB_FIXED)
            return QSize(width, height);
        CAspectRatio preset;
        preset.Set(e);
        const double a = double(preset.GetValue(0)) / double(preset.GetValue(1));
        return double(width) / height >= a ? QSize(int(std::lround(height * a)), height)
                                            : QSize(width, int(std::lround(width / a)));
    };
    const auto sizeText = [](QSize s) { return QStringLiteral("%1 x %2  Pixel").arg(s.width()).arg(s.height()); };
    // Each preset chosen in the combo box, as with the mouse; the last one
    // chosen is saved under `name` (or the window cancelled without one),
    // with `moved` after its selection was dragged aside.
    const auto chooseAndSave = [&](QList<CAspectRatio::ERatios> presets, const QString& name, bool moved,
                                   const QString& type) {
        QStringList wrong;
        const auto look = [&](CCropWindow& crop) {
            GUI::CComboBox* combo = crop.TopControls()->AspectCombo();
            for (CAspectRatio::ERatios e : presets) {
                const int index = combo->findData(QVariant::fromValue(e));
                if (index < 0) {
                    wrong << QStringLiteral("preset %1 missing").arg(int(e));
                    continue;
                }
                AppTest::chooseInCombo(combo, index);
                const QString shown = crop.StatusLabel()->text();
                if (shown != sizeText(expected(e)))
                    wrong << QStringLiteral("preset %1: %2 instead of %3").arg(int(e)).arg(shown, sizeText(expected(e)));
            }
            // Dragged by its body, a canvas pixel at a time at the end,
            // as a hand places it: every place keeps the size.
            for (int step = 0; moved && step < 12; ++step) {
                const int dx = step == 0 ? 20 : 3;
                QWidget* canvas = crop.Canvas();
                const QRect r = QRect(crop.Canvas()->Selection()->Selection());
                const QPoint from = r.center(), to = from - QPoint(dx, 0);
                mouse(canvas, QEvent::MouseMove, from, Qt::NoButton);
                mouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
                mouse(canvas, QEvent::MouseMove, to, Qt::LeftButton);
                mouse(canvas, QEvent::MouseButtonRelease, to, Qt::NoButton);
                QApplication::processEvents();
                if (QRect(crop.Canvas()->Selection()->Selection()).left() != r.left() - dx)
                    wrong << QStringLiteral("the selection did not move by %1").arg(dx);
                const QString shown = crop.StatusLabel()->text();
                if (shown != sizeText(expected(presets.back())))
                    wrong << QStringLiteral("moved by %1: %2 instead of %3").arg(dx).arg(shown, sizeText(expected(presets.back())));
            }
        };
        AppTest::ModalScript script;
        if (name.isEmpty()) {
            script.then([&](QWidget* modal) {
                auto* crop = qobject_cast<CCropWindow*>(modal);
                if (!crop)
                    return false;
                QApplication::processEvents();
                look(*crop);
                crop->BottomControls()->CancelButton(CCropWindow::eMODE_RESULT_IMAGE)->click();
                return true;
            });
        } else {
            script.cropWindow(look).fileDialog(name, type);
        }
        w.saveResultImageAct->trigger();
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
        if (name.isEmpty())
            return;
        const QSize last = expected(presets.back());
        QProcess identify;
        identify.start("identify", {"-format", "%w %h", QDir::home().filePath(name + ".tiff")});
        identify.waitForFinished(60000);
        EXPECT_EQ(QString::fromLatin1(identify.readAllStandardOutput()),
                  QStringLiteral("%1 %2").arg(last.width()).arg(last.height()));
    };
    QList<CAspectRatio::ERatios> all;
    for (int e = CAspectRatio::eRATIO_FREE_AB_FIXED; e <= CAspectRatio::eRATIO_LAST; ++e)
        all << CAspectRatio::ERatios(e);
    all << CAspectRatio::eRATIO_FREE_AB_FIXED;
    const QString tiff16 = QStringLiteral("TIFF 16-Bit (*.tiff)");
    chooseAndSave(all, QStringLiteral("ganz"), false, tiff16);
    // Preset 21, 6 : 6, of the photo's full height wherever it stands; on a
    // 24-megapixel photo too.
    chooseAndSave({CAspectRatio::ERatios(21)}, QStringLiteral("quadrat"), true, tiff16);
    ASSERT_NO_FATAL_FAILURE(open(6016, 4016));
    chooseAndSave({CAspectRatio::ERatios(21)}, QString(), true, QString());
}
