// The spooler and registry calls that a driver's installation would make.
#include "wine/spooler_setup.h"

#include "wine/require.h"

namespace host {
namespace {

WCHAR driverName[] = L"Sample PCL XL";

void SetMachineString(const WideString& key, const WCHAR* name, const WideString& value) {
    const std::string bytes = BytesOf(value);
    Require(RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, bytes.data(),
                            bytes.size()) == ERROR_SUCCESS,
            "cannot write to the registry");
}

// Puts the driver's files where the spooler takes them from, and answers that directory.
WideString StageFiles(const WideString& buildDirectory) {
    WCHAR staging[MAX_PATH];
    DWORD needed = 0;
    Require(GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(staging),
                                       sizeof staging, &needed),
            "no driver directory");
    const WideString directory = WideString(staging) + L"\\";

    // The spooler only copies the description and the help file, so any file will do for those.
    const std::pair<const WCHAR*, const WCHAR*> files[] = {
        {L"\\CVJ4T417.DLL", L"CVJ4T417.DLL"},
        {L"\\host\\wine\\CVJRK417.DLL", L"CVJRK417.DLL"},
        {L"\\host\\wine\\UNIDRV.DLL", L"UNIDRV.DLL"},
        {L"\\host\\wine\\UNIDRV.DLL", L"Printer.gpd"},
        {L"\\host\\wine\\UNIDRV.DLL", L"Printer.hlp"}};
    for (const auto& [from, to] : files) {
        Require(CopyFileW((buildDirectory + from).c_str(), (directory + to).c_str(), FALSE),
                "cannot copy a file of the driver");
    }
    return directory;
}

}  // namespace

WideString InstallDriver(const WideString& buildDirectory) {
    const WideString installed = StageFiles(buildDirectory) + L"3\\";
    WideString unidrv = installed + L"UNIDRV.DLL";
    WideString description = installed + L"Printer.gpd";
    WideString dependents;
    for (const WCHAR* file : {L"Printer.hlp", L"CVJRK417.DLL", L"CVJ4T417.DLL"}) {
        dependents += installed + file + L'\0';
    }

    DRIVER_INFO_3W driver = {};
    driver.cVersion = 3;
    driver.pName = driverName;
    driver.pDriverPath = driver.pConfigFile = unidrv.data();
    driver.pDataFile = description.data();
    driver.pDependentFiles = dependents.data();
    Require(AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_ALL_FILES),
            "cannot add the driver");

    // Wine's 32-bit registry starts without either.
    const WideString windows = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    SetMachineString(windows, L"ProductName", L"Wine");
    SetMachineString(windows + L"\\Winlogon", L"DefaultDomainName", kLogonDomain);
    return installed + L"CVJ4T417.DLL";
}

SpooledJob::SpooledJob(Queue queue, const WideString& documentName) {
    WCHAR standardProcessor[] = L"WinPrint";
    WCHAR datatype[] = L"RAW";
    DEVMODEW devMode = {};
    devMode.dmSize = sizeof devMode;
    PRINTER_INFO_2W printer = {};
    printer.pPrinterName = queue.name.data();
    printer.pPortName = queue.port.data();
    printer.pDriverName = driverName;
    printer.pPrintProcessor = standardProcessor;
    printer.pDatatype = datatype;
    printer.pDevMode = &devMode;
    job.printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    Require(job.printer != nullptr, "cannot add the printer");

    // Wine adds no queue with another print processor, but reports the name that it finds here.
    SetMachineString(L"System\\CurrentControlSet\\Control\\Print\\Printers\\" + queue.name,
                     L"Print Processor", queue.printProcessor);
    for (auto [name, value] : queue.printerData) {
        Require(
            SetPrinterDataW(job.printer, const_cast<WCHAR*>(name.c_str()), REG_BINARY,
                            reinterpret_cast<BYTE*>(value.data()), value.size()) == ERROR_SUCCESS,
            "cannot set printer data");
    }

    job.documentName = documentName;
    WCHAR output[] = L"C:\\unused.prn";
    DOC_INFO_1W document = {job.documentName.data(), output, nullptr};
    job.id = StartDocPrinterW(job.printer, 1, reinterpret_cast<BYTE*>(&document));
    Require(job.id != 0, "cannot start the job");
}

SpooledJob::~SpooledJob() {
    EndDocPrinter(job.printer);
    DeletePrinter(job.printer);
    ClosePrinter(job.printer);
}

}  // namespace host
