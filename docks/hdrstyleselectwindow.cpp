/*
 * Lets the user pick a colour on a painted field and a border flag, keeping pending values apart
 * from the confirmed ones. SetData fills both pairs, and a show that comes from the program turns
 * the confirmed colour into a field position. From then on a press, a drag or a click on the
 * brightness box goes through updateColorSelectLabel, which repaints both labels and takes the
 * pending colour from the painter. confirmClicked copies the pending pair over the confirmed one,
 * while discardClicked merely closes.
 */
#include "hdrstyleselectwindow.h"

#include "MP_calc_painters.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFieldWidth = 350;
constexpr int kFieldHeight = 150;
constexpr int kSampleSide = 150;

QString tip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

// The QImage wraps the caller's pixels without copying them, so the buffer must stay alive
// throughout this call. Rows are tightly packed at width * 4 bytes.
QPixmap pixmapOf(const unsigned int* pixels, int width, int height)
{
    return QPixmap::fromImage(
        QImage(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_ARGB32));
}

} // namespace

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    report(event->position());
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    report(event->position());
}

void HDRStyleColorLabel::report(const QPointF& position)
{
    // A drag that began on the label keeps reporting after the pointer leaves it, so the fraction
    // is clamped: on a 350 wide label x = 175 gives 0.5 and x = -20 gives 0.001. The max with 1
    // avoids dividing by zero.
    const float x = std::clamp(float(position.x()) / float(std::max(1, width())), 0.001f, 0.999f);
    const float y = std::clamp(float(position.y()) / float(std::max(1, height())), 0.001f, 0.999f);
    emit valueSelected(x, y);
}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    auto* group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(550);
    auto* groupLayout = new QVBoxLayout(group);
    auto* first = new QHBoxLayout;
    m_pColorSelectLabel = new HDRStyleColorLabel(group);
    m_pColorLabel = new HDRStyleColorLabel(group);
    for (HDRStyleColorLabel* label : {m_pColorSelectLabel, m_pColorLabel}) {
        label->setScaledContents(true);
        label->setStyleSheet(QStringLiteral("QLabel { border-style: solid; border-width: 1px; border-color: black; }"));
    }
    m_pColorSelectLabel->setFixedSize(kFieldWidth, kFieldHeight);
    m_pColorLabel->setFixedSize(kSampleSide, kSampleSide);
    m_pColorSelectLabel->setToolTip(tip(tr("Tooltip ColorSelectLabel")));
    m_pColorLabel->setToolTip(tip(tr("Tooltip ColorLabel")));
    // Only the field is connected. The sample label has the same class and emits the same signal,
    // but nothing here listens to it.
    connect(m_pColorSelectLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);
    first->addWidget(m_pColorSelectLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    first->addWidget(m_pColorLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    groupLayout->addLayout(first);

    auto* second = new QHBoxLayout;
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), group);
    m_pBrightCheckBox->setChecked(true);
    m_pBorderCheckBox->setChecked(true);
    m_pBrightCheckBox->setToolTip(tip(tr("Tooltip helles Design")));
    m_pBorderCheckBox->setToolTip(tip(tr("Tooltip rundes Design")));
    // clicked fires on user action and not on setChecked, so SetData and showEvent can set the
    // boxes without running these slots.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
    second->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    second->addWidget(m_pBorderCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    second->addStretch(1);
    groupLayout->addLayout(second);
    column->addWidget(group);

    auto* buttons = new QHBoxLayout;
    buttons->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pDiscardButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(tip(tr("tooltip Übernehmen")));
    m_pDiscardButton->setToolTip(tip(tr("tooltip Verwerfen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
    buttons->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    buttons->addWidget(m_pDiscardButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(buttons);
}

void HDRStyleSelectWindow::SetData(int colour, bool rounded)
{
    // Pending and confirmed values start out equal, so discarding at once hands back what was
    // given.
    m_iStyleColor = m_iCurrentColor = colour;
    m_bStyleBorder = m_bCurrentBorder = rounded;
    m_pBorderCheckBox->setChecked(rounded);
}

void HDRStyleSelectWindow::showEvent(QShowEvent* event)
{
    // Each run starts from the given colour; restoring the minimised picker
    // keeps the colour the user has picked meanwhile.
    if (!event->spontaneous()) {
        // The brightness box follows the sum of the three channels, which is at most 765, so the
        // limit lies at half. The default 0x5F5F5F gives 3 * 95 = 285 and opens the dark variant.
        const int sum = ((m_iStyleColor >> 16) & 0xFF) + ((m_iStyleColor >> 8) & 0xFF) + (m_iStyleColor & 0xFF);
        m_pBrightCheckBox->setChecked(sum > 383);
        MP_UI_getStyleColorSelectPos(400, 100, m_iStyleColor, m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fPosX,
                                     &m_fPosY);
        // Runs after the box and the position are set, because it reads the box and paints at that
        // position. It also replaces m_iCurrentColor with the painter's result.
        updateColorSelectLabel(m_fPosX, m_fPosY);
    }
    QDialog::showEvent(event);
}

void HDRStyleSelectWindow::updateColorSelectLabel(float x, float y)
{
    std::vector<unsigned int> field(size_t(kFieldWidth) * kFieldHeight);
    // The painter fills the buffer and returns the colour that becomes the pending one, so picture
    // and value come from the same call.
    m_iCurrentColor = MP_UI_paintStyleColorSelect(field.data(), kFieldWidth, kFieldHeight, kFieldWidth,
                                                  m_pBrightCheckBox->isChecked() ? 1 : 0, x, y);
    m_pColorSelectLabel->setPixmap(pixmapOf(field.data(), kFieldWidth, kFieldHeight));
    // The colour carries no alpha of its own; setting the top byte makes the ARGB32 sample opaque,
    // so 0x5F5F5F becomes 0xFF5F5F5F.
    std::vector<unsigned int> sample(size_t(kSampleSide) * kSampleSide, 0xFF000000u | unsigned(m_iCurrentColor));
    m_pColorLabel->setPixmap(pixmapOf(sample.data(), kSampleSide, kSampleSide));
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    // The position is remembered so that a later click on the brightness box can repaint at the
    // same spot.
    m_fPosX = x;
    m_fPosY = y;
    updateColorSelectLabel(x, y);
}

void HDRStyleSelectWindow::brightCheckBoxClicked()
{
    // Keeps the position but takes a new colour from the other variant of the field.
    updateColorSelectLabel(m_fPosX, m_fPosY);
}

void HDRStyleSelectWindow::borderCheckBoxClicked()
{
    m_bCurrentBorder = m_pBorderCheckBox->isChecked();
}

void HDRStyleSelectWindow::confirmClicked()
{
    // Copied before closing, since the caller reads the confirmed pair once the dialog has ended.
    m_iStyleColor = m_iCurrentColor;
    m_bStyleBorder = m_bCurrentBorder;
    close();
}

void HDRStyleSelectWindow::discardClicked()
{
    close();
}

void HDRStyleSelectWindow::done(int r)
{
    QDialog::done(r);
}
