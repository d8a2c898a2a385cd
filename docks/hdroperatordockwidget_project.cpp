// The fusion settings dock's section of a project ("OperatorDock/...") and
// the HDR profiles: the same section behind a version header in a file of
// its own. Slider values are relative positions 0..1 written as floats.
#include "hdroperatordockwidget.h"

#include "GUI_ComboBox.h"
#include "hdroperatorlistwidget.h"
#include "hdrslider.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryDir>

namespace {

QString Key(const char* name)
{
    return QStringLiteral("OperatorDock/") + QString::fromLatin1(name);
}

QString ParameterKey(int row, int slot)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot);
}

QVariant FloatValue(const HDRSlider* slider)
{
    return QVariant::fromValue(slider->GetValueF());
}

// A float key: missing gives the fallback; a value that does not convert
// reads as 0, as the settings library's conversion gives it.
float ReadFloat(const QSettings& settings, const QString& key, float missing)
{
    return settings.contains(key) ? settings.value(key).toFloat() : missing;
}

// The program version the profiles carry; a profile of a later build is
// refused.
constexpr int kVersionMajor = 6;
constexpr int kVersionMinor = 63;
constexpr int kVersionBuild = 3376;
constexpr int kVersionFamily = 1;
constexpr int kVersionFormat = 300;

// Integers of a profile header are read as 64-bit values and the version
// number is formed in 128 bits, so no header value can wrap it round into
// the compatible range.
__int128 ProfileVersionNumber(qint64 major, qint64 minor, qint64 build)
{
    return static_cast<__int128>(major) * 100000000 + static_cast<__int128>(minor) * 100000 + build;
}

bool IsReadableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

} // namespace

void HDROperatorDockWidget::SaveProject(QSettings& settings, const QString&) const
{
    WriteSection(settings);
}

void HDROperatorDockWidget::LoadProject(QSettings& settings, const QString&)
{
    ReadSection(settings);
    emit deGhostValuesChanged();
}

void HDROperatorDockWidget::WriteSection(QSettings& settings) const
{
    settings.setValue(Key("Preset"), m_pHDRPresetComboBox->currentIndex());
    settings.setValue(Key("Operator"), m_pOperatorListWidget->currentRow());
    for (size_t row = 0; row < m_pParameterSliders.size(); ++row) {
        for (int slot = 0; slot < kParameterSlots; ++slot) {
            if (const HDRSlider* slider = m_pParameterSliders[row][static_cast<size_t>(slot)])
                settings.setValue(ParameterKey(static_cast<int>(row), slot), FloatValue(slider));
        }
    }
    settings.setValue(Key("Sigmoid"), FloatValue(m_pSigmoidSlider));
    settings.setValue(Key("DepthSmooth"), FloatValue(m_pDepthmapSmoothSlider));
    settings.setValue(Key("DepthErode"), FloatValue(m_pDepthmapErodeSlider));
    settings.setValue(Key("DepthInverted"), m_pDepthmapInvertButton->isChecked());
    settings.setValue(Key("m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
    settings.setValue(Key("m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
    settings.setValue(Key("m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
    settings.setValue(Key("m_pDeGhostBlendSlider"), FloatValue(m_pDeGhostBlendSlider));
    settings.setValue(Key("m_pDeGhostSlider"), FloatValue(m_pDeGhostSlider));
    settings.setValue(Key("m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDROperatorDockWidget::ReadSection(QSettings& settings)
{
    // A load asks for no recalculation: the main window hears nothing.
    const QSignalBlocker dockBlocker(this);

    for (size_t row = 0; row < m_pParameterSliders.size(); ++row) {
        for (int slot = 0; slot < kParameterSlots; ++slot) {
            if (HDRSlider* slider = m_pParameterSliders[row][static_cast<size_t>(slot)])
                slider->SetValueF(ReadFloat(settings, ParameterKey(static_cast<int>(row), slot), 0.0f));
        }
    }

    // The list's own signals stay active, so a new row runs the normal row
    // handling. A stored row the operator file does not have (a project of
    // a larger file, a damaged value) falls back to the first operator: the
    // list must keep a current row, the fusion reads its kernel from it.
    int row = settings.value(Key("Operator"), 0).toInt();
    if (row < 0 || row >= m_pOperatorListWidget->count())
        row = 0;
    m_pOperatorListWidget->setCurrentRow(row);
    m_pHDRPresetComboBox->setCurrentIndex(settings.value(Key("Preset"), 0).toInt());

    m_pSigmoidSlider->SetValueF(ReadFloat(settings, Key("Sigmoid"), m_pSigmoidSlider->GetCenterValueF()));
    UpdateHDRSigmoidLabel();
    m_pDepthmapSmoothSlider->SetValueF(
        ReadFloat(settings, Key("DepthSmooth"), m_pDepthmapSmoothSlider->GetCenterValueF()));
    m_pDepthmapErodeSlider->SetValueF(ReadFloat(settings, Key("DepthErode"), m_pDepthmapErodeSlider->GetCenterValueF()));
    m_pDepthmapInvertButton->setChecked(settings.value(Key("DepthInverted"), false).toBool());

    // Fusion kind and metric are not stored: every load starts from the first.
    {
        const QSignalBlocker blocker(m_pHDRFusionMetricComboBox);
        m_pHDRFusionMetricComboBox->setCurrentIndex(0);
    }
    {
        const QSignalBlocker blocker(m_pHDRFusionComboBox);
        m_pHDRFusionComboBox->setCurrentIndex(0);
    }
    SetHdrFusionButtonState();

    const QSignalBlocker b1(m_pDeGhostLocalCheckBox);
    const QSignalBlocker b2(m_pDeGhostLocalComboBox);
    const QSignalBlocker b3(m_pDeGhostBlendSlider);
    const QSignalBlocker b4(m_pDeGhostSlider);
    const QSignalBlocker b5(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pDeGhostSlider->SetToCenterValue();
    if (settings.contains(Key("m_pDeGhostGroupBox")))
        m_pDeGhostGroupBox->setChecked(settings.value(Key("m_pDeGhostGroupBox")).toBool());
    if (settings.contains(Key("m_pDeGhostLocalCheckBox")))
        m_pDeGhostLocalCheckBox->setChecked(settings.value(Key("m_pDeGhostLocalCheckBox")).toBool());
    if (settings.contains(Key("m_pDeGhostLocalComboBox")))
        m_pDeGhostLocalComboBox->setCurrentIndex(settings.value(Key("m_pDeGhostLocalComboBox")).toInt());
    if (settings.contains(Key("m_pDeGhostBlendSlider")))
        m_pDeGhostBlendSlider->SetValueF(settings.value(Key("m_pDeGhostBlendSlider")).toFloat());
    if (settings.contains(Key("m_pDeGhostSlider")))
        m_pDeGhostSlider->SetValueF(settings.value(Key("m_pDeGhostSlider")).toFloat());
    if (settings.contains(Key("m_pDeGhostPanoramaCheckBox")))
        m_pDeGhostPanoramaCheckBox->setChecked(settings.value(Key("m_pDeGhostPanoramaCheckBox")).toBool());
    SetDeGhostComboBoxTypeDisabledState();
}

// --- HDR profiles ----------------------------------------------------------------------------

bool HDROperatorDockWidget::SaveProfile(QString path, QString* error) const
{
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // The settings library would merge into an existing file and write it
    // in place; the profile is built whole in a scratch file and then
    // replaces the old one in one step, so a failed write leaves it intact.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(tr("HDR-Profil konnte nicht geschrieben werden: %1").arg(path));
    const QString scratchPath = scratch.filePath(QStringLiteral("profile.ini"));
    {
        QSettings settings(scratchPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
        settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
        settings.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
        settings.setValue(QStringLiteral("VersionFamily"), kVersionFamily);
        settings.setValue(QStringLiteral("VersionVersion"), kVersionFormat);
        WriteSection(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return fail(tr("HDR-Profil konnte nicht geschrieben werden: %1").arg(path));
    }
    QFile written(scratchPath);
    if (!written.open(QIODevice::ReadOnly))
        return fail(tr("HDR-Profil konnte nicht geschrieben werden: %1").arg(path));
    const QByteArray content = written.readAll();
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(content) != content.size() || !target.commit())
        return fail(tr("HDR-Profil konnte nicht geschrieben werden: %1").arg(path));
    return true;
}

int HDROperatorDockWidget::LoadProfile(QString path, QString* error)
{
    // A profile that cannot be read is refused: reading it as an empty one
    // would silently put every setting back to its default.
    if (!IsReadableFile(path)) {
        if (error)
            *error = tr("HDR-Profil konnte nicht gelesen werden: %1").arg(path);
        return -1;
    }
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        if (error)
            *error = tr("HDR-Profil ist beschädigt: %1").arg(path);
        return -1;
    }
    ReadSection(settings);
    emit deGhostValuesChanged();
    return m_pOperatorListWidget->currentRow();
}

int HDROperatorDockWidget::IsProfileCompatible(QString path)
{
    const QSettings settings(path, QSettings::IniFormat);
    const __int128 version = ProfileVersionNumber(settings.value(QStringLiteral("VersionMajor"), 0).toLongLong(),
                                                  settings.value(QStringLiteral("VersionMinor"), 0).toLongLong(),
                                                  settings.value(QStringLiteral("VersionBuild"), 0).toLongLong());
    const qint64 family = settings.value(QStringLiteral("VersionFamily"), -1).toLongLong();
    const qint64 format = settings.value(QStringLiteral("VersionVersion"), 0).toLongLong();
    if (family != kVersionFamily)
        return -1;
    if (format != kVersionFormat)
        return -2;
    return version < ProfileVersionNumber(kVersionMajor, kVersionMinor, kVersionBuild + 1) ? 1 : -3;
}
