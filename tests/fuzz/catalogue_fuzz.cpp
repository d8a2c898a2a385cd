// The operator catalogue's XML: the shipped document and add-on documents
// from the per-user folder, and a new chain operator from every entry.
#include "postprocessing/COperatorCatalogue.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    COperatorCatalogue catalogue;
    const QByteArray xml = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    if (!catalogue.AddFromDocument(xml, &error))
        return 0;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const SOperator op = catalogue.NewOperator(i);
        (void)COperatorCatalogue::GroupLayout(catalogue.Entry(i));
        (void)catalogue.FindOperatorListItemIdx(catalogue.Entry(i).record.uiID);
    }
    for (const QString& kernel : catalogue.Kernels())
        (void)catalogue.FindKernel(kernel);
    for (const QString& category : catalogue.Categories())
        (void)catalogue.CategoryEntries(category);
    return 0;
}
