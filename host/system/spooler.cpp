// The spooler's queries.
#include <cstring>

#include "system/system.h"

using host::Capability;
using host::SpoolerData;
using host::System;
using host::WideString;

namespace {

// Lays records out as the spooler does, with their strings behind them in the caller's buffer.
template <class Record>
class Answer {
public:
    // The number of records is fixed here, because Store works out its addresses from it.
    Answer(BYTE* buffer, std::size_t count) : records(count), buffer_(buffer) {}

    // Returns where the text will be in the caller's buffer, though nothing is written until
    // Deliver. With 40 bytes of records and 10 bytes of earlier strings, that is 50 bytes in.
    WCHAR* Store(const WideString& text) {
        if (text.empty()) return nullptr;
        const std::size_t offset = records.size() * sizeof(Record) + strings_.size();
        strings_ += host::BytesOf(text);
        // Computed as an integer, since the buffer may be null when the caller only asks for the
        // size.
        return reinterpret_cast<WCHAR*>(reinterpret_cast<std::uintptr_t>(buffer_) + offset);
    }

    // Call it last, once every record is filled and every string stored. `needed` is set in either
    // case; when the room is too small, the buffer is left alone and the count is 0.
    BOOL Deliver(DWORD size, DWORD* needed, DWORD* count = nullptr) {
        std::string bytes;
        for (const Record& record : records) bytes += host::BytesOf(record);
        const bool fits = host::CopyOut(bytes + strings_, buffer_, size, *needed) == ERROR_SUCCESS;
        if (count != nullptr) *count = fits ? static_cast<DWORD>(records.size()) : 0;
        if (!fits) SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return fits;
    }

    // Must not grow or shrink after the first Store, or the addresses already given out would be
    // wrong.
    std::vector<Record> records;

private:
    BYTE* buffer_;
    // The bytes that follow the records, in the order of the Store calls.
    std::string strings_;
};

// Null when the call is to fail.
const SpoolerData* Enter(std::string_view call, HANDLE printer) {
    System& system = System::Current();
    // Two kinds of handle pass: the address of the spooler data, which StartJob gives to a job,
    // and one lent by OpenPrinterW.
    if (printer != &system.spooler && !system.outstanding.contains(printer)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return system.Fails(call) ? nullptr : &system.spooler;
}

// Returns an error code, where most spooler calls return a BOOL.
DWORD GetData(const SpoolerData* data, const WideString& name, BYTE* out, DWORD size,
              DWORD* needed) {
    // Enter has set the last error whichever way it failed, so that is the answer.
    if (data == nullptr) return GetLastError();
    const auto value = data->queue.printerData.find(name);
    if (value == data->queue.printerData.end()) return ERROR_FILE_NOT_FOUND;
    return static_cast<DWORD>(host::CopyOut(value->second, out, size, *needed));
}

}  // namespace

extern "C" {

// The handle is a single allocated byte, of which only the unique address matters. The name must
// match the queue's exactly, and on failure `*printer` is not written.
BOOL OpenPrinterW(WCHAR* name, HANDLE* printer, PRINTER_DEFAULTSW*) {
    System& system = System::Current();
    if (name == nullptr || name != system.spooler.queue.name) return FALSE;
    if (system.Fails("OpenPrinterW")) return FALSE;
    *printer = system.Lend(new char);
    return TRUE;
}

// Takes only handles from OpenPrinterW; a job's own printer handle was never lent and would abort
// here.
BOOL ClosePrinter(HANDLE printer) {
    System::Current().TakeBack(printer);
    delete static_cast<char*>(printer);
    return TRUE;
}

BOOL GetPrinterW(HANDLE printer, DWORD, BYTE* buffer, DWORD size, DWORD* needed) {
    const SpoolerData* data = Enter("GetPrinterW", printer);
    if (data == nullptr) return FALSE;
    Answer<PRINTER_INFO_2W> answer(buffer, 1);
    // Braces evaluate from left to right, so the strings lie in the buffer in the order of the
    // fields.
    answer.records[0] = {answer.Store(data->server), answer.Store(data->queue.name),
                         answer.Store(data->queue.port), answer.Store(data->queue.printProcessor),
                         data->attributes};
    return answer.Deliver(size, needed);
}

BOOL GetPrinterDriverW(HANDLE printer, WCHAR*, DWORD, BYTE* buffer, DWORD size, DWORD* needed) {
    const SpoolerData* data = Enter("GetPrinterDriverW", printer);
    if (data == nullptr) return FALSE;
    WideString files;
    // The names form one block of text, each followed by its own terminator.
    for (const WideString& file : data->dependentFiles) files += file + WCHAR{};
    Answer<DRIVER_INFO_3W> answer(buffer, 1);
    answer.records[0] = {answer.Store(data->driverPath), answer.Store(files)};
    return answer.Deliver(size, needed);
}

BOOL GetJobW(HANDLE printer, DWORD jobId, DWORD, BYTE* buffer, DWORD size, DWORD* needed) {
    const SpoolerData* data = Enter("GetJobW", printer);
    // Only the newest job is known; an earlier number fails without a new last error.
    if (data == nullptr || jobId != data->jobId) return FALSE;
    Answer<JOB_INFO_2W> answer(buffer, 1);
    answer.records[0] = {answer.Store(data->queue.name), answer.Store(data->machine),
                         answer.Store(data->document), answer.Store(data->datatype),
                         data->submitted};
    return answer.Deliver(size, needed);
}

DWORD GetPrinterDataW(HANDLE printer, WCHAR* name, DWORD*, BYTE* data, DWORD size, DWORD* needed) {
    return GetData(Enter("GetPrinterDataW", printer), name, data, size, needed);
}

// The value of a key is listed as "key\name".
DWORD GetPrinterDataExW(HANDLE printer, const WCHAR* key, const WCHAR* name, DWORD*, BYTE* data,
                        DWORD size, DWORD* needed) {
    // Key "A" and name "B" look up the value "A\B".
    return GetData(Enter("GetPrinterDataExW", printer), key + WideString(u"\\") + name, data, size,
                   needed);
}

BOOL EnumFormsW(HANDLE printer, DWORD, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
    const SpoolerData* data = Enter("EnumFormsW", printer);
    if (data == nullptr) return FALSE;
    Answer<FORM_INFO_1W> answer(buffer, data->forms.size());
    for (std::size_t i = 0; i < data->forms.size(); ++i) {
        // Each name is stored as its record is filled, so the names follow all the records in the
        // same order.
        answer.records[i] = {data->forms[i].id, answer.Store(data->forms[i].name)};
    }
    return answer.Deliver(size, needed, count);
}

BOOL EnumPrintProcessorDatatypesW(WCHAR*, WCHAR*, DWORD, BYTE* buffer, DWORD size, DWORD* needed,
                                  DWORD* count) {
    // There is no printer handle to check here, so Enter is not used.
    System& system = System::Current();
    if (system.Fails("EnumPrintProcessorDatatypesW")) return FALSE;
    Answer<DATATYPES_INFO_1W> answer(buffer, system.spooler.datatypeCount);
    // All the entries have the same name, and each gets its own copy of the text.
    for (DATATYPES_INFO_1W& datatype : answer.records) datatype.pName = answer.Store(u"RAW");
    return answer.Deliver(size, needed, count);
}

int DeviceCapabilitiesW(const WCHAR* device, const WCHAR*, WORD capability, WCHAR* out,
                        const DEVMODEW*) {
    System& system = System::Current();
    const SpoolerData& data = system.spooler;
    if (device == nullptr || device != data.queue.name) return -1;
    if (system.Fails("DeviceCapabilitiesW")) return -1;

    const bool papers = capability == DC_PAPERS || capability == DC_PAPERNAMES;
    // Any capability that is not about papers is answered from the media types.
    std::span<const Capability> list = papers ? data.papers : data.queue.mediaTypes;
    if (capability == DC_PAPERNAMES || capability == DC_MEDIATYPENAMES) {
        // Makes the list of names shorter than the list of ids. With 2 papers and 1 left out,
        // DC_PAPERS gives 2 and DC_PAPERNAMES 1; the std::min keeps a larger number from going
        // below an empty list.
        list = list.first(list.size() - std::min(list.size(), data.namesLeftOut));
    }
    // No room is passed in, so the caller must size `out` by an earlier call with null.
    if (out != nullptr) host::WriteCapabilities(list, capability, out);
    return static_cast<int>(list.size());
}

}  // extern "C"
