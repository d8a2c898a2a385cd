/*
 * Measures how fast the engine runs five kernels on a sliding crop of a wide picture and turns the
 * times into a score. showEvent resets the run and starts a timer; on each tick calcView picks the
 * kernel from the elapsed time, runs it, shows the picture and adds the time to that phase.
 * SetText builds the result page from the same phase sums, errors and elapsed time. Once the run
 * length has passed the score appears, while ticks go on with an unscored show of two kernels
 * until done removes the timer. The label draws the needle from the last tick's frame time.
 */
#include "hdrbenchmarkwindow.h"

#include "GUI_ComboBox.h"
#include "enginelock.h"

#include "MP_calc.h"
#include "MP_calc_display.h"
#include "MP_defs.h"
#include "MP_math.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "openclmanager.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSysInfo>
#include <QTextBrowser>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

// Six bytes per pixel are three 16-bit channels, as calcView writes them; the display buffer takes
// one 32-bit word per pixel.
constexpr std::size_t kWorkBytes = std::size_t(HDRBenchmarkWindow::kView) * HDRBenchmarkWindow::kView * 6;
constexpr std::size_t kDisplayBytes = std::size_t(HDRBenchmarkWindow::kView) * HDRBenchmarkWindow::kView * 4;

// The engine itself: its clock and the kernel runtime's run of a kernel.
class CEngineBenchmark : public IBenchmarkEngine
{
public:
    double GetActualTime() override { return MP_UI_GetActualTime(); }
    int ExecuteKernel(const char* name, unsigned short* picture, MP_Params* params) override
    {
        // The cast only fits the pointer to the call; the memory holds 16-bit values. Source and
        // target are the same buffer, so the kernel's result replaces the crop.
        auto* buffer = reinterpret_cast<float*>(picture);
        return OpenCLManager::getInstance()->executeKernel(name, HDRBenchmarkWindow::kView, HDRBenchmarkWindow::kView,
                                                           buffer, buffer, 6, 6, params, -1, 0.0f, 0.0f, true, true);
    }
};

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QString fontTag(int size)
{
    return QStringLiteral("<font size=\"%1\">").arg(size);
}

// The five phase titles, in the context the result page uses.
const char* const kPhaseTitles[5] = {
    QT_TRANSLATE_NOOP("Benchmark", "Strukturbeleuchtung"), QT_TRANSLATE_NOOP("Benchmark", "Geometrie"),
    QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"), QT_TRANSLATE_NOOP("Benchmark", "Farbtöne"),
    QT_TRANSLATE_NOOP("Benchmark", "Skizze")};

// A curve of six points, x from 0 to 1 in fifths, into one parameter block.
void setCurve(float* block, const float (&y)[6])
{
    // Points lie as x, y pairs: point 2 has x 0.4 in block[4] and its y in block[5].
    for (int i = 0; i < 6; ++i) {
        block[2 * i] = 0.2f * float(i);
        block[2 * i + 1] = y[i];
    }
}

// sin and cos of a rate times the elapsed time, in single precision as the
// kernels' parameters are.
float sinOf(double rate, double t) { return std::sin(float(rate * t)); }
float cosOf(double rate, double t) { return std::cos(float(rate * t)); }

// The blend block follows directly after a kernel's own parameter blocks, so its index changes
// with the kernel: p[3], p[4] or p[6] in FillPhaseParameters.
void setBlend(float* block)
{
    block[0] = 0.0f;   // no blend mode
    block[1] = 100.0f; // full opacity
}

} // namespace

// --- The view ---------------------------------------------------------------

benchmarkQLabel::benchmarkQLabel(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(false);
    m_imgDial.load(QStringLiteral(":/images/Tacho.png"));
}

// The angle follows the logarithm, to base 1.35, of the frames per second plus one. 20 ms are 50
// frames a second, the logarithm of 51 is about 13.1, and the needle aims at 11 degrees. The added
// one keeps very slow frames near the rest position of -120.
float benchmarkQLabel::NeedleTarget(float frameTime)
{
    return 10.0f * MP_logb(1000.0f / frameTime + 1.0f, 1.35f) - 120.0f;
}

// Maps -120 to 120 degrees onto red, yellow and green. At -60, g is 0.5, halfway between the first
// two stops, which gives (255, 127, 0).
QColor benchmarkQLabel::NeedleColor(float angle)
{
    static constexpr int stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    const float g = (120.0f + angle) / 240.0f * 2.0f;
    int lower = 0;
    float fraction = 0.0f;
    if (g < 0.0f) {
        lower = 0;
        fraction = 0.0f;
    } else if (g > 1.9999f) {
        // The lower stop must not pass 1, since the mix below also reads the row after it.
        lower = 1;
        fraction = 0.9999f;
    } else {
        lower = int(g);
        fraction = g - float(lower);
    }
    int channel[3];
    for (int c = 0; c < 3; ++c)
        channel[c] = int(float(stops[lower][c]) * (1.0f - fraction) + float(stops[lower + 1][c]) * fraction);
    return QColor(channel[0], channel[1], channel[2], 255);
}

void benchmarkQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = pixmap();
    if (!shown.isNull())
        painter.drawPixmap(QRect(0, 0, width(), height()), shown, QRect(0, 0, shown.width(), shown.height()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(4, 4, m_imgDial);

    m_fNeedleTarget = NeedleTarget(m_fFrameTime);
    // Each paint covers 7.5 percent of the remaining way, so the needle glides: from -120 towards
    // 11 the first step ends near -110.2. Its pace therefore depends on how often the label is
    // painted.
    m_fNeedleAngle += (m_fNeedleTarget - m_fNeedleAngle) * 0.075f;

    painter.setPen(QPen(QColor(16, 16, 16, 255), 1, Qt::SolidLine));
    painter.setBrush(QBrush(NeedleColor(m_fNeedleAngle), Qt::SolidPattern));
    // The dial is drawn at (4, 4), so its centre is shifted by the same 4. The needle is then
    // drawn around the origin; at angle 0 its tip points left, and positive angles turn it
    // clockwise.
    painter.translate(m_imgDial.width() / 2 + 4, m_imgDial.height() / 2 + 4);
    painter.rotate(m_fNeedleAngle);
    const QPointF needle[4] = {QPointF(-26, 0), QPointF(10, -5), QPointF(5, 0), QPointF(10, 5)};
    painter.drawPolygon(needle, 4, Qt::OddEvenFill);
}

// --- The window --------------------------------------------------------------

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent)
    : HDRInfoDialog(parent)
    , m_pOwnEngine(std::make_unique<CEngineBenchmark>())
{
    // Must come before Now(), which reads the clock through m_pEngine.
    m_pEngine = m_pOwnEngine.get();
    m_dStartTime = Now();
    m_strSystemText = QSysInfo::prettyProductName();
    setWindowTitle(tr("Benchmark Window Title"));

    auto* column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* row1 = new QHBoxLayout;
    column->addLayout(row1);
    m_pTextSizeComboBox = new GUI::CComboBox(this, false);
    m_pTextSizeComboBox->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip BenchnarkWindow TextSize Combobox") +
                                    QStringLiteral("</p></H3><p></p>"));
    m_pTextSizeComboBox->setFixedSize(450, 24);
    m_pTextSizeComboBox->addItem(tr("textgröße: klein"));
    m_pTextSizeComboBox->addItem(tr("textgröße: normal"));
    m_pTextSizeComboBox->addItem(tr("textgröße: groß"));
    m_pTextSizeComboBox->addItem(tr("textgröße: sehr groß"));
    m_pTextSizeComboBox->setCurrentIndex(1);
    row1->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Connected only after the index was set: the slot calls SetText, which needs the result
    // browser created further down.
    connect(m_pTextSizeComboBox, &QComboBox::currentIndexChanged, this, &HDRBenchmarkWindow::textSizeComboBoxChanged);

    auto* row2 = new QHBoxLayout;
    column->addLayout(row2);
    m_pViewLabel = new benchmarkQLabel(this);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(kView, kView);
    row2->addWidget(m_pViewLabel);
    m_pResultBrowser = new QTextBrowser(this);
    m_pResultBrowser->setReadOnly(true);
    m_pResultBrowser->setFixedSize(450, kView);
    m_pResultBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pResultBrowser->setOpenExternalLinks(true);
    row2->addWidget(m_pResultBrowser);

    auto* row3 = new QHBoxLayout;
    column->addLayout(row3);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip BenchnarkWindow verlassen") +
                              QStringLiteral("</p></H3><p></p>"));
    row3->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);

    // The allocations are not tested here; showEvent and calcView ask HasWorkBuffers() before they
    // use them.
    m_pWorkBuffer = static_cast<unsigned short*>(std::malloc(kWorkBytes));
    m_pDisplayBuffer = static_cast<unsigned int*>(std::malloc(kDisplayBytes));
    m_strText.clear();
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    DropWorkBuffersForTesting();
}

void HDRBenchmarkWindow::DropWorkBuffersForTesting()
{
    // The pointers are cleared after freeing, so the destructor may run this a second time without
    // freeing anything twice.
    std::free(m_pWorkBuffer);
    m_pWorkBuffer = nullptr;
    std::free(m_pDisplayBuffer);
    m_pDisplayBuffer = nullptr;
}

void HDRBenchmarkWindow::SetEngine(IBenchmarkEngine* engine)
{
    // Null goes back to the window's own engine. A passed engine stays the caller's and has to
    // live as long as it is set here.
    m_pEngine = engine ? engine : m_pOwnEngine.get();
}

double HDRBenchmarkWindow::Now()
{
    return m_pEngine->GetActualTime();
}

void HDRBenchmarkWindow::showEvent(QShowEvent* event)
{
    // Each opening starts a run; restoring the minimised window goes on with
    // the one under way, or keeps its score in view.
    if (event->spontaneous()) {
        QDialog::showEvent(event);
        return;
    }
    if (m_imgSource.isNull()) {
        // Kept as 32-bit words, the form a tick's crop reads.
        m_imgSource = QImage(QStringLiteral(":/images/Benchmark1.png")).convertToFormat(QImage::Format_RGB32);
        // The crop reads kView rows anywhere in a strip of kStripWidth, so a smaller picture is
        // treated like a missing one. A null image is loaded again at the next opening.
        if (m_imgSource.width() < kStripWidth || m_imgSource.height() < kView)
            m_imgSource = QImage();
    }
    m_bFinished = false;
    m_dStartTime = Now();
    m_dElapsed = 0.0;
    m_aPhase = {};
    m_aPhaseError = {};
    m_fViewOffset = 0.0f;
    m_fViewOffsetTarget = 0.0f;
    // A timer left from an earlier opening would tick beside the new one.
    delete m_pTimer;
    m_pTimer = nullptr;
    if (!HasWorkBuffers()) {
        // Without its pictures the benchmark cannot measure anything; it says
        // so instead of ticking on an empty view.
        m_strText = QStringLiteral("<center>") + fontTag(4) +
                    QCoreApplication::translate("Benchmark", "Der Benchmark kann nicht starten: für seine Bilder fehlt der Arbeitsspeicher.") +
                    QStringLiteral("</font></center>");
        m_pResultBrowser->setHtml(m_strText);
        QDialog::showEvent(event);
        return;
    }
    // One tick runs ahead of the timer, so the window already has a picture and text when it
    // appears.
    calcView();
    SetText();
    m_fTimerInterval = 1.0f;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    // One millisecond asks for the next tick as soon as the event loop is free. The ticks run one
    // after another, so a slow kernel gives fewer of them and not overlapping ones.
    m_pTimer->start(int(m_fTimerInterval));
    QDialog::showEvent(event);
}

void HDRBenchmarkWindow::done(int r)
{
    // Stops the ticks with the dialog, so no kernel runs behind a closed window; showEvent creates
    // a new timer.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRBenchmarkWindow::exitClicked()
{
    // Only a run left before its result page counts as cancelled. m_bFinished is also set after a
    // run with a failed kernel, so closing then sends nothing.
    if (!m_bFinished)
        emit SigUsageEvent(QStringLiteral("0582_BenchmarkCancelled"));
    // Target and angle both go back to the rest position, so the next opening does not start with
    // the old needle.
    m_pViewLabel->m_fNeedleTarget = -120.0f;
    m_pViewLabel->m_fNeedleAngle = -120.0f;
    close();
}

void HDRBenchmarkWindow::CloseControlled()
{
    exitClicked();
}

void HDRBenchmarkWindow::textSizeComboBoxChanged(int)
{
    // Rebuilds the page from the kept sums and the last tick's elapsed time; nothing is measured
    // again.
    SetText();
}

void HDRBenchmarkWindow::SetGeometryToParams(MP_Params* params, qint32 par, float p1, float p2, float p3, float p4,
                                             float p5, float p6, float p7, float p8)
{
    // An index outside the parameter table is ignored; otherwise the first eight values of that
    // row are replaced.
    if (!params || par < 0 || par >= MP_MAX_PARAMETER)
        return;
    const float values[8] = {p1, p2, p3, p4, p5, p6, p7, p8};
    std::copy(values, values + 8, params->p[par]);
}

// Returns 1 to 5 inside the run, 6 after it, and 0 when no kernel is due. With kPhaseLength as the
// unit, 0.5 gives 1 and 2.5 gives 3, while exactly 2 is a border and gives 0. In a tick with 0,
// calcView shows the plain crop and scores nothing.
int HDRBenchmarkWindow::PhaseOf(double t)
{
    if (t <= 0.0)
        return 0;
    if (t > kRunLength)
        return 6;
    for (int k = 1; k <= 5; ++k) {
        const double end = k * kPhaseLength;
        if (t == end)
            return 0;
        if (t < end)
            return k;
    }
    return 0;
}

const char* HDRBenchmarkWindow::PhaseKernel(int phase)
{
    // Entries 6 and 7 run one after the other in the ticks after the run, where PhaseOf returns 6;
    // it never returns 7. Any other number gives null.
    static const char* const kernels[] = {"MP_calcPixelPlastics", "MP_calcPixelRotate", "MP_calcPixelLocalContrast",
                                          "MP_calcPixelHueShift", "MP_calcPixelPencilPaint", "MP_calcPixelRotate",
                                          "MP_calcPixelWarp"};
    return phase >= 1 && phase <= 7 ? kernels[phase - 1] : nullptr;
}

// Sets only the values a kernel needs and relies on the caller to have zeroed the rest. The times
// are milliseconds, so a rate of 0.0017 swings once in about 3.7 seconds. Each sine is scaled and
// shifted to stay in a fixed range: 0.15 * sin + 0.85 runs from 0.7 to 1.
void HDRBenchmarkWindow::FillPhaseParameters(int phase, double t, MP_Params& params)
{
    auto& p = params.p;
    const float flat[6] = {1, 1, 1, 1, 1, 1};
    switch (phase) {
    case 1: // "Folie": details, transparency, light position
        p[0][0] = 0.6f;
        p[1][0] = 0.15f * sinOf(0.0017, t) + 0.85f;
        // Sine and cosine at the same rate move this point on a circle of radius 0.5 around the
        // middle.
        p[2][0] = 0.5f * sinOf(0.0009, t) + 0.5f;
        p[2][1] = 0.5f * cosOf(0.0009, t) + 0.5f;
        setBlend(p[3]);
        break;
    case 2: // rotation: angle, twist, zoom, centre
        p[0][0] = 0.05f * sinOf(0.0017, t) + 0.5f;
        p[1][0] = 0.15f * sinOf(0.0025, t) + 0.5f;
        p[2][0] = 0.1f * sinOf(0.0011, t) + 0.2f;
        p[3][0] = 0.5f;
        p[3][1] = 0.5f;
        setBlend(p[4]);
        break;
    case 3: // local contrast: radius, strength, masking curve
        p[0][0] = 0.1f;
        // Swings between 0.26 and 1.
        p[1][0] = 0.37f * sinOf(0.0037, t) + 0.26f + 0.37f;
        setCurve(p[2], flat);
        setBlend(p[3]);
        break;
    case 4: { // hue shift: red, yellow, green, cyan, blue, violet
        for (int i = 0; i < 6; ++i)
            p[i][0] = 0.35f * sinOf(0.0011 + 0.0001 * i, t) + 0.5f;
        setBlend(p[6]);
        break;
    }
    case 5: { // pencil: line width, line hardness, masking curve
        p[0][0] = 0.75f;
        p[1][0] = 0.25f * sinOf(0.0027, t) + 0.5f;
        float y[6];
        for (int i = 0; i < 6; ++i)
            y[i] = 0.5f * sinOf(0.0011 + 0.0002 * i, t) + 0.5f;
        setCurve(p[2], y);
        setBlend(p[3]);
        break;
    }
    case 6: // after the run: rotation ...
        p[0][0] = 0.5f;
        p[1][0] = 0.05f * sinOf(0.00031, t) + 0.5f;
        // The middle lies at 0.3, so the value runs from 0.2 to 0.4, above the 0.1 to 0.3 of phase
        // 2.
        p[2][0] = 0.1f * sinOf(0.00043, t) + 0.2f + 0.1f;
        p[3][0] = 0.5f;
        p[3][1] = 0.5f;
        setBlend(p[4]);
        break;
    case 7: // ... then warp: length, glow, centre, masking curve
        p[0][0] = 0.4f;
        p[1][0] = 0.9f;
        // The two rates differ, so the centre wanders between 0.15 and 0.85 instead of circling.
        p[2][0] = 0.35f * sinOf(0.00051, t) + 0.5f;
        p[2][1] = 0.35f * cosOf(0.00063, t) + 0.5f;
        setCurve(p[3], flat);
        setBlend(p[4]);
        break;
    default:
        break;
    }
}

float HDRBenchmarkWindow::PhaseSpeed(const SBenchmarkPhase& phase)
{
    if (phase.fFrames <= 0.0f)
        return 0.0f;
    return 2560.0f / (phase.fTimeSum / phase.fFrames + 0.001f) * 512.0f * 512.0f / 1000000.0f;
}

float HDRBenchmarkWindow::TrueSpeed(const SBenchmarkPhase& phase)
{
    if (phase.fFrames <= 0.0f)
        return 0.0f;
    return 1000.0f / (phase.fTimeSum / phase.fFrames + 0.001f) * 512.0f * 512.0f / 1000000.0f;
}

float HDRBenchmarkWindow::Score(const std::array<SBenchmarkPhase, 5>& phases)
{
    float sum = 0.0f;
    for (const SBenchmarkPhase& phase : phases)
        sum += PhaseSpeed(phase);
    // Five phases at 67.1 sum to 335.5, and the two factors, about 13.87 together, make a score
    // near 4652.
    return sum * 9.80665f * 1.414f;
}

HDRBenchmarkWindow::SRating HDRBenchmarkWindow::Rating(float score)
{
    // Each bound adds a quarter star to the one full star every score has.
    static constexpr float bounds[] = {1000,  1300,  1700,  2200,  2800,  3500,  4300,  5200,
                                       6200,  7300,  8500,  9800,  11200, 12700, 14300, 16000};
    // Counts in quarter stars, from 4 up to 20 with all sixteen bounds reached. A score of 4652
    // reaches seven of them: 11 quarters, shown as 2.75.
    int quarters = 4;
    for (float bound : bounds)
        quarters += score >= bound ? 1 : 0;
    SRating rating;
    rating.text = QStringLiteral(" (%1/5)").arg(QString::number(quarters / 4.0, 'g', 3));
    for (int star = 0; star < 5; ++star)
        rating.stars[star] = std::clamp(quarters - 4 * star, 0, 4) * 25;
    return rating;
}

const char* HDRBenchmarkWindow::ScoreBandEvent(float score)
{
    struct Band
    {
        float upTo;
        const char* event;
    };
    // The first band that fits wins, so the bounds must stay in rising order. A bound belongs to
    // its own band: 5000 still gives 0589, and 4652 lands there too.
    static constexpr Band bands[] = {
        {500, "0583_Benchmark_to00500pts"},   {1000, "0584_Benchmark_to01000pts"},
        {1500, "0585_Benchmark_to01500pts"},  {2000, "0586_Benchmark_to02000pts"},
        {3000, "0587_Benchmark_to03000pts"},  {4000, "0588_Benchmark_to04000pts"},
        {5000, "0589_Benchmark_to05000pts"},  {7500, "0590_Benchmark_to07500pts"},
        {10000, "0591_Benchmark_to10000pts"}, {12500, "0592_Benchmark_to12500pts"},
        {15000, "0593_Benchmark_to15000pts"}, {20000, "0594_Benchmark_to20000pts"},
        {25000, "0595_Benchmark_to25000pts"},
    };
    for (const Band& band : bands) {
        if (score <= band.upTo)
            return band.event;
    }
    return "0596_Benchmark_MOREpts";
}

void HDRBenchmarkWindow::calcView()
{
    if (!HasWorkBuffers()) {
        delete m_pTimer;
        m_pTimer = nullptr;
        return;
    }
    // The engine's settings are process-wide: no other engine work may run
    // while a tick changes them, and the tick puts them all back.
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    const float quality = MP_UI_GetCalculationQuality();
    const float sampleRate = MP_UI_GetKernelSampleRate();
    const float exponent = MP_UI_GetKernelExponent();
    const int adaptive = MP_UI_GetAdaptiveLumPerPixelMode();
    const int timingOutput = MP_UI_GetShowExecuteKernelOutput();
    // Every tick measures with these same values, whatever the user has set. They must be in place
    // before the parameters are filled below, which read the exponent back.
    MP_UI_SetCalculationQuality(0.25f);
    MP_UI_SetKernelSampleRate(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAdaptiveLumPerPixelMode(0);

    // The crop of the strip, 8-bit channels widened to 16 bits.
    const int x0 = std::clamp(int(m_fViewOffset), 0, kStripWidth - kView);
    unsigned short* out = m_pWorkBuffer;
    for (int y = 0; y < kView; ++y) {
        // The shift multiplies by 256, so 200 becomes 51200 and 255 becomes 65280.
        const auto* row = reinterpret_cast<const QRgb*>(m_imgSource.constScanLine(y)) + x0;
        for (int j = 0; j < kView; ++j) {
            *out++ = static_cast<unsigned short>(qRed(row[j]) << 8);
            *out++ = static_cast<unsigned short>(qGreen(row[j]) << 8);
            *out++ = static_cast<unsigned short>(qBlue(row[j]) << 8);
        }
    }

    // Taken once per tick, so a tick counts for the phase it began in even when its kernel runs
    // past the end.
    const double t = Now() - m_dStartTime;
    m_dElapsed = t;

    // Timing starts after the crop and stops before the conversion for display, so the score
    // covers the parameter setup and the kernel call only.
    const double t0 = Now();
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();

    const int phase = PhaseOf(t);
    int result = MP_SUCCESS;
    if (phase >= 1 && phase <= 5) {
        // Phase 1 looks at the left end of the strip and each later phase one view width further
        // right.
        m_fViewOffsetTarget = float((phase - 1) * kView);
        FillPhaseParameters(phase, t, params);
        result = m_pEngine->ExecuteKernel(PhaseKernel(phase), m_pWorkBuffer, &params);
        // Only a phase's first error is kept and logged. The kernel is still called on later
        // ticks, but the phase collects no more times.
        if (result != MP_SUCCESS && m_aPhaseError[phase - 1] == 0) {
            m_aPhaseError[phase - 1] = result;
            std::cout << "HDRBenchmarkWindow::calcView() -> " << PhaseKernel(phase) << " failed with " << result
                      << "; the phase is not scored" << std::endl;
        }
    } else if (phase == 6) {
        // Offset and target are set together, so the slide further down has nothing to do. The
        // cosine starts at 1, the right end of the strip, and takes about 110 seconds there and
        // back.
        m_fViewOffset = m_fViewOffsetTarget =
            (0.5f * std::cos(float(0.000057 * (t - kRunLength))) + 0.5f) * float(kStripWidth - kView - 1);
        FillPhaseParameters(6, t, params);
        m_pEngine->ExecuteKernel(PhaseKernel(6), m_pWorkBuffer, &params);
        // The warp works on the rotated picture, since both kernels write back into the work
        // buffer. Their results are not read because this part is not scored.
        FillPhaseParameters(7, t, params);
        m_pEngine->ExecuteKernel(PhaseKernel(7), m_pWorkBuffer, &params);
    }
    const float frameTime = float(Now() - t0);

    MP_UI_previewColorSimple(m_pWorkBuffer, m_pDisplayBuffer, kView, kView, kView, kView, kView, 0, 0, kView, kView);
    // The image is only a view of m_pDisplayBuffer, which the next tick overwrites; the label is
    // given a pixmap made from it.
    const QImage shown(reinterpret_cast<const uchar*>(m_pDisplayBuffer), kView, kView, kView * 4, QImage::Format_RGB32);
    m_pViewLabel->setPixmap(QPixmap::fromImage(shown));

    // The crop slides toward its photograph by at least a pixel a tick and
    // never past it.
    const float e = (m_fViewOffsetTarget - m_fViewOffset) * 0.005f * frameTime;
    if (e > 0.0f)
        m_fViewOffset = std::min(m_fViewOffsetTarget, m_fViewOffset + std::max(e, 1.0f));
    else if (e < 0.0f)
        m_fViewOffset = std::max(m_fViewOffsetTarget, m_fViewOffset + std::min(e, -1.0f));

    if (phase >= 1 && phase <= 5 && m_aPhaseError[phase - 1] == 0) {
        m_aPhase[phase - 1].fFrames += 1.0f;
        m_aPhase[phase - 1].fTimeSum += frameTime;
    }
    // The page is rebuilt for another 250 ms after the run, which lets the result be written, and
    // then stands still with its time line.
    if (t < kRunLength + 250.0)
        SetText();
    m_pViewLabel->m_fFrameTime = frameTime;

    // The saved values are put back while the lock is still held. A return added between saving
    // and here would leave the whole process with the benchmark's settings.
    MP_UI_SetShowExecuteKernelOutput(timingOutput);
    MP_UI_SetKernelSampleRate(sampleRate);
    MP_UI_SetKernelExponent(exponent);
    MP_UI_SetCalculationQuality(quality);
    MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
}

void HDRBenchmarkWindow::SetText()
{
    // The chosen index shifts all four font sizes together: "normal" is 1 and gives 3, 4, 5 and 6.
    const int i = m_pTextSizeComboBox ? m_pTextSizeComboBox->currentIndex() : 0;
    const QString sizeA = fontTag(i + 2), sizeB = fontTag(i + 3), sizeC = fontTag(i + 4), sizeD = fontTag(i + 5);
    const QString name = QCoreApplication::translate("Program", "VERSION_NAME ZAROD");
    const double t = m_dElapsed;

    m_strText.clear();
    m_strText += QStringLiteral("<center>");
    m_strText += sizeB + QStringLiteral("<u>") + name + QStringLiteral(" ") +
                 QCoreApplication::translate("Program", "ZAROD VERSION_PRO") + QStringLiteral(" - V6.63.03376</u><br/><br/></font>");
    m_strText += sizeD + QCoreApplication::translate("Benchmark", "Benchmark") + QStringLiteral("<br/></font>");
    m_strText += sizeB + m_strSystemText;
    if (!m_strDeviceText.isEmpty() && MP_UI_GetCalcMode() == 3)
        m_strText += QStringLiteral(" - ") + m_strDeviceText;
    else
        m_strText += QStringLiteral(" - %1 logical cores").arg(MP_UI_GetIdealThreadCount());
    m_strText += QStringLiteral("<br/>") + QDate::currentDate().toString(QStringLiteral("dd.MMMM yyyy")) +
                 QStringLiteral(" - ") + QTime::currentTime().toString() + QStringLiteral("<br/><br/></font>");

    bool anyFailed = false;
    for (int k = 1; k <= 5; ++k) {
        const SBenchmarkPhase& phase = m_aPhase[k - 1];
        const int error = m_aPhaseError[k - 1];
        anyFailed = anyFailed || error != 0;
        // A phase appears once it has a time or an error, so the list grows as the run goes on.
        if (phase.fFrames <= 0.0f && error == 0)
            continue;
        const bool running = t >= (k - 1) * kPhaseLength && t < k * kPhaseLength;
        m_strText += sizeB + QStringLiteral("<b>") + translated("Benchmark", kPhaseTitles[k - 1]) +
                     QStringLiteral("</b><br/>");
        if (running)
            m_strText += QStringLiteral("<font color=\"#4f0f0f\">");
        if (error != 0)
            m_strText += QCoreApplication::translate("Benchmark", "Rechenkern %1 fehlgeschlagen (Fehler %2)")
                             .arg(QString::fromLatin1(PhaseKernel(k)))
                             .arg(error);
        else
            m_strText += QString::asprintf("%6.2f ", double(PhaseSpeed(phase))) +
                         QCoreApplication::translate("Statistic", "Megapixel/Sekunde");
        m_strText += QStringLiteral("<br/>");
        if (running)
            m_strText += QStringLiteral("</font>");
        m_strText += QStringLiteral("</font>") + sizeA + QStringLiteral("<br/></font>");
    }

    if (t > kRunLength) {
        m_strText += QStringLiteral("<br/>") + sizeC;
        m_strText += QStringLiteral("<b>") + QCoreApplication::translate("Benchmark", "Ihr Ergebnis") + QStringLiteral("</b><br/>");
        const float score = Score(m_aPhase);
        // A failed phase would enter the sum with a partial speed or none, so one failure
        // withholds the score and stars.
        if (anyFailed) {
            m_strText += QCoreApplication::translate("Benchmark", "Kein Ergebnis: nicht jeder Rechenkern lief.") +
                         QStringLiteral("<br/>");
        } else {
            m_strText += QString::asprintf("%6.0f ", double(score)) + QStringLiteral(" ") + name + QStringLiteral("-") +
                         QCoreApplication::translate("Benchmark", "Marks") + QStringLiteral("<br/>");
            const SRating rating = Rating(score);
            // The percentage is padded to three digits to form the picture name: 75 loads
            // Star075.png.
            for (int star : rating.stars)
                m_strText += QStringLiteral("<img src=\":images/Star%1.png\">").arg(star, 3, 10, QLatin1Char('0'));
            m_strText += rating.text + QStringLiteral("<br/>");
        }
        // SetText runs again on later ticks and on a change of text size, so this flag keeps the
        // log lines and usage events to one set per run; showEvent clears it.
        if (!m_bFinished) {
            m_bFinished = true;
            for (int k = 1; k <= 5; ++k)
                std::cout << "Benchmark phase " << k << " " << PhaseKernel(k) << ": " << m_aPhase[k - 1].fFrames
                          << " ticks, " << (m_aPhase[k - 1].fFrames > 0 ? m_aPhase[k - 1].fTimeSum / m_aPhase[k - 1].fFrames : 0.0f)
                          << " ms per tick, " << PhaseSpeed(m_aPhase[k - 1]) << " shown, " << TrueSpeed(m_aPhase[k - 1])
                          << " MP/s" << (m_aPhaseError[k - 1] ? " (failed)" : "") << std::endl;
            if (!anyFailed) {
                std::cout << "Benchmark score: " << score << std::endl;
                emit SigUsageEvent(QStringLiteral("0581_BenchmarkFinished"));
                emit SigUsageEvent(QString::fromLatin1(ScoreBandEvent(score)));
            }
        }
    }
    m_strText += QStringLiteral("</font></center>");
    m_pResultBrowser->setHtml(m_strText);
}
