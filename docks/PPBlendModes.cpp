/*
 * Flattens the engine's blend-mode table into a combo box group by group, and finds an entry again
 * by its mode number.
 */
#include "PPBlendModes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>

#include "MP_blend.h"

namespace PPBlendModes {

static_assert([] {
    int sum = 0;
    for (int n : kGroupSizes)
        sum += n;
    return sum;
}() == MP_BLENDMODE_COUNT);

void FillLayerEffectComboBox(QComboBox* comboBox)
{
    if (comboBox == nullptr)
        return;
    // Runs on across the groups: group 1 starts at table entry 4 but at index 5 of an empty box,
    // after one separator.
    int entry = 0;
    for (int group = 0; group < 16; ++group) {
        if (group > 0)
            comboBox->insertSeparator(comboBox->count());
        for (int k = 0; k < kGroupSizes[group]; ++k, ++entry) {
            const MP_BlendModeEntry& mode = MP_BlendModeTable[entry];
            comboBox->insertItem(comboBox->count(), QIcon(),
                                 QCoreApplication::translate("HDRPostProcessingDockWidget", mode.text),
                                 QVariant(mode.number));
        }
    }
}

int IndexOfMode(const QComboBox* comboBox, int mode)
{
    if (comboBox == nullptr)
        return -1;
    for (int i = 0; i < comboBox->count(); ++i) {
        const QVariant data = comboBox->itemData(i, Qt::UserRole);
        // Separators carry no data, and an invalid QVariant converts to 0, so unchecked they could
        // match mode 0.
        if (data.isValid() && !comboBox->itemText(i).isEmpty() && data.toInt() == mode)
            return i;
    }
    return -1;
}

} // namespace PPBlendModes
