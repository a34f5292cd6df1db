// The printer address taken from a device URI.
#include <gtest/gtest.h>

#include <cups/cups.h>

#include "stocklibrary/printer_address.h"

namespace {

std::string PrinterURI(const char* deviceURI) {
  auto address = PrinterAddressFromDeviceURI(deviceURI);
  return address ? PrinterURIForAddress(*address) : "(none)";
}

TEST(PrinterAddress, KeepsPortAndPathOnlyForIppAndHttp) {
  EXPECT_EQ(PrinterURI("ipp://127.0.0.1:8631/ipp/print"), "http://127.0.0.1:8631/ipp/print");
  EXPECT_EQ(PrinterURI("IPP://printer.example/ipp/print"), "http://printer.example:" + std::to_string(ippPort()) + "/ipp/print");
  EXPECT_EQ(PrinterURI("ipps://10.0.0.7/ipp/print"), "https://10.0.0.7:631/ipp/print");
  EXPECT_EQ(PrinterURI("HTTPS://10.0.0.7/"), "https://10.0.0.7:443/");
  EXPECT_EQ(PrinterURI("http://10.0.0.7:8080"), "http://10.0.0.7:8080/");
  const std::string ipp = std::to_string(ippPort());
  EXPECT_EQ(PrinterURI("socket://10.0.0.7:9100"), "http://10.0.0.7:" + ipp + "/");
  EXPECT_EQ(PrinterURI("lpd://10.0.0.7/queue"), "http://10.0.0.7:" + ipp + "/");
  EXPECT_EQ(PrinterURI("ipp://[::1]:8631/ipp/print"), "http://[::1]:8631/ipp/print");
  // User information is never sent.
  EXPECT_EQ(PrinterURI("ipp://alice:secret@10.0.0.7:8631/ipp/print"), "http://10.0.0.7:8631/ipp/print");
}

TEST(PrinterAddress, NoAddressWithoutAHostOrForAppleTalk) {
  EXPECT_EQ(PrinterURI("file:///tmp/out.prn"), "(none)");
  EXPECT_EQ(PrinterURI("pap://zone/printer/LaserWriter"), "(none)");
  EXPECT_EQ(PrinterURI("PAP://zone/printer"), "(none)");
  EXPECT_EQ(PrinterURI(""), "(none)");
  EXPECT_EQ(PrinterURI("not a uri"), "(none)");
  EXPECT_EQ(PrinterURI("ipp:///ipp/print"), "(none)");
}

// Scheme and host in any case, an IPv6 literal in its brackets, the path exactly as written.
TEST(PrinterAddress, TheURIIsKeptAsWritten) {
  EXPECT_EQ(PrinterURI("IPP://[::ffff:127.0.0.1]:8631/ipp/a%2Fb%00c"), "http://[::ffff:127.0.0.1]:8631/ipp/a%2Fb%00c");
  EXPECT_EQ(PrinterURI("IPPS://Printer.Example:443/q%20r"), "https://Printer.Example:443/q%20r");
}

}  // namespace
