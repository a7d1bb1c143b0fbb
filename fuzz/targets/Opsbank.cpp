// An OPSBANK record text (XML) as the management conversion and the OPSBANK
// dialogs read it: the operation, crop and residue summaries, the operation
// record with its processes, a crop's parameters and their grid rows by the
// descriptor tables.
#include "desktop/exchange/OpsbankLibrary.h"
#include "desktop/management/opsbank/OpsbankOperationRecord.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    OpsbankOperationSummary summary;
    OpsbankLibrary::parseOperation(text, summary);
    float yield = 0, residue = 0;
    std::string unit;
    OpsbankLibrary::parseCrop(text, yield, unit);
    OpsbankLibrary::parseResidue(text, residue);
    static const opsbank::DescriptorTable operations = opsbank::operationDescriptorTable();
    static const opsbank::DescriptorTable crops = opsbank::cropDescriptorTable();
    OpsbankOperationRecord record;
    opsbank::parseOperationRecord(text, record);
    opsbank::operationGridRows(record, operations);
    opsbank::cropGridRows(opsbank::parseCropRecord(text), crops);
    return 0;
}
