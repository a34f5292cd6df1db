// The printer address taken from a device URI: port and path kept only for IPP and HTTP, user
// information never sent, scheme and host in any case, an IPv6 literal in its brackets, the path
// exactly as written; no address without a host or for AppleTalk.
#include <gtest/gtest.h>

#include <cups/cups.h>

#include "stocklibrary/printer_address.h"

namespace {

TEST(PrinterAddress, EachDeviceURIGivesThePrinterURIOrNone) {
  const std::string ipp = std::to_string(ippPort());
  const std::pair<const char*, std::string> cases[] = {
      {"ipp://127.0.0.1:8631/ipp/print", "http://127.0.0.1:8631/ipp/print"},
      {"IPP://printer.example/ipp/print", "http://printer.example:" + ipp + "/ipp/print"},
      {"ipps://10.0.0.7/ipp/print", "https://10.0.0.7:631/ipp/print"},
      {"HTTPS://10.0.0.7/", "https://10.0.0.7:443/"},
      {"http://10.0.0.7:8080", "http://10.0.0.7:8080/"},
      {"socket://10.0.0.7:9100", "http://10.0.0.7:" + ipp + "/"},
      {"lpd://10.0.0.7/queue", "http://10.0.0.7:" + ipp + "/"},
      {"ipp://[::1]:8631/ipp/print", "http://[::1]:8631/ipp/print"},
      {"ipp://alice:secret@10.0.0.7:8631/ipp/print", "http://10.0.0.7:8631/ipp/print"},
      {"IPP://[::ffff:127.0.0.1]:8631/ipp/a%2Fb%00c", "http://[::ffff:127.0.0.1]:8631/ipp/a%2Fb%00c"},
      {"IPPS://Printer.Example:443/q%20r", "https://Printer.Example:443/q%20r"},
      {"file:///tmp/out.prn", "(none)"},
      {"pap://zone/printer/LaserWriter", "(none)"},
      {"PAP://zone/printer", "(none)"},
      {"", "(none)"},
      {"not a uri", "(none)"},
      {"ipp:///ipp/print", "(none)"},
  };
  for (const auto& [deviceURI, expected] : cases) {
    const auto address = PrinterAddressFromDeviceURI(deviceURI);
    EXPECT_EQ(address ? PrinterURIForAddress(*address) : "(none)", expected) << deviceURI;
  }
}

}  // namespace
