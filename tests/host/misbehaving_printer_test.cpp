// korvo-pde print and stocks against printers that misbehave (tests/support/fake_printer.py):
// one ERROR: line and exit status 1, never an abort, a prompt or a raw control character.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "host/full_session.h"
#include "host/korvo_pde_runner.h"
#include "support/ipp_test_printer.h"
#include "support/test_support.h"

namespace {

using Clock = std::chrono::steady_clock;
using host_test::Has;
using host_test::RunPde;
using korvo_test::FakePrinter;

class MisbehavingPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string out;
    ASSERT_EQ(RunPde("show --session " + session_ + " >/dev/null", &out), 0) << out;
  }
  static std::unique_ptr<FakePrinter> Start(const std::string& mode, long rate = 1 << 20) {
    std::string error;
    auto printer = FakePrinter::start(mode, &error, 60, rate);
    EXPECT_TRUE(printer) << error;
    return printer;
  }
  // korvo-pde print of document to the printer at uri: its exit status, and stdout then stderr in *out.
  int Print(const std::string& uri, std::string* out, const std::string& document = "") {
    return RunPde("print --session " + session_ + " --uri " + uri + " " +
                      (document.empty() ? korvo_test::DataPath("host/one_page.pdf") : document) + " 2>&1",
                  out);
  }
  static int Stocks(const FakePrinter& printer, std::string* out) {
    return RunPde("stocks --uri " + printer.uri() + " 2>&1", out);
  }
  // Fills the session with every setting sent as an IPP job attribute, then runs edit (Python) on
  // its print settings' items, d.
  void FullSession(const std::string& edit = "") {
    std::string out;
    ASSERT_EQ(host_test::FillFullSession(session_, &out), 0) << out;
    if (!edit.empty()) {
      ASSERT_EQ(host_test::EditSettings(session_, edit, &out), 0) << out;
    }
  }
  // A document of the given size, made without writing its bytes.
  std::string Document(long megabytes) {
    const std::string path = dir_.file("big.pdf");
    EXPECT_EQ(korvo_test::RunCommand("truncate -s " + std::to_string(megabytes) + "M " + path, nullptr), 0);
    return path;
  }

  korvo_test::ScopedXdgHome home_;
  korvo_test::TempDir dir_;
  std::string session_ = dir_.file("job.plist");
};

// Nothing below 0x20 but the line feed.
::testing::AssertionResult NoControlCharacters(const std::string& text) {
  const auto bad = std::find_if(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\n';
  });
  if (bad == text.end()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "a control character at " << (bad - text.begin()) << " in\n" << text;
}

// A printer that hangs up, never speaks (a TLS one hangs in the handshake), stops taking the
// document or answers with control characters: one error line naming what went wrong, within
// the usual time-outs, never a second try.
TEST_F(MisbehavingPrinter, EachFaultIsOneErrorLineSoonNamingWhatWentWrong) {
  struct Case {
    const char* mode;
    const char* said;
    long megabytes = 0;  // the document's size; the test page when 0
    bool stocksToo = true;  // stocks asks only the first request
  };
  for (const Case& c : {Case{"close-on-accept", "closed the connection without answering the Get-Printer-Attributes"},
                        Case{"reset-at-headers", "without answering the Get-Printer-Attributes request"},
                        Case{"close-after-body", "closed the connection without answering the Print-Job request", 0, false},
                        Case{"silent", "(the printer is not answering)", 0, false},
                        Case{"stops-reading", "did not take or answer the Print-Job request for 10 seconds", 11, false},
                        Case{"evil-status", ": \\x1b[2J\\rERROR: forged\\x07\\nline two)\n", 0, false},
                        Case{"redirect", "HTTP 301"},  // to where it was asked: asked once, not in a loop
                        Case{"garbled", "could not be read as an IPP reply"}}) {
    SCOPED_TRACE(c.mode);
    const auto printer = Start(c.mode);
    ASSERT_TRUE(printer);
    std::string uri = printer->uri(), out;
    if (c.mode == std::string("silent")) uri.replace(0, 3, "ipps");
    const auto start = Clock::now();
    EXPECT_EQ(Print(uri, &out, c.megabytes ? Document(c.megabytes) : ""), 1);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));
    EXPECT_TRUE(host_test::IsOneErrorLine(out, c.said));
    EXPECT_TRUE(NoControlCharacters(out));
    EXPECT_FALSE(Has(out, "second try")) << out;
    if (c.stocksToo) {
      EXPECT_EQ(Stocks(*printer, &out), 1);
      EXPECT_TRUE(host_test::IsOneErrorLine(out, c.said));
    }
    const std::string received = printer->received();
    EXPECT_LE(std::count(received.begin(), received.end(), '\n'), c.stocksToo ? 6 : 3) << received;
    if (c.mode == std::string("close-after-body")) {
      // The printer had the whole Print-Job, document and all, before it hung up.
      EXPECT_TRUE(Has(received, "\"operation\": 11,") && Has(received, "\"operation\": 2,")) << received;
    }
  }
}

TEST_F(MisbehavingPrinter, APrinterAskingForAPasswordIsNeverGivenOneNorPromptsForIt) {
  const auto printer = Start("unauthorized");
  ASSERT_TRUE(printer);
  for (const std::string& command : {"print --session " + session_ + " --uri ipp://ann:secret@127.0.0.1:" +
                                        std::to_string(printer->port()) + "/ipp/print " +
                                        korvo_test::DataPath("host/one_page.pdf"),
                                    "stocks --uri " + printer->uri()}) {
    SCOPED_TRACE(command);
    // On a terminal, where libcups would ask for the password.
    std::string out;
    const auto start = Clock::now();
    EXPECT_EQ(korvo_test::RunCommand("script -qec '" + std::string(KORVO_BIN_DIR) + "/korvo-pde " + command +
                                         "' /dev/null </dev/null",
                                     &out),
              1);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
    EXPECT_FALSE(Has(out, "assword")) << out;
    EXPECT_TRUE(Has(out, "asks for authentication")) << out;
    EXPECT_EQ(RunPde(command + " 2>&1", &out), 1);
    EXPECT_TRUE(host_test::IsOneErrorLine(out));
    EXPECT_FALSE(Has(out, "1000")) << out;
  }
  const std::string received = printer->received();
  EXPECT_TRUE(Has(received, "\"host\"")) << received;
  EXPECT_FALSE(Has(received, "authorization")) << received;
  EXPECT_FALSE(Has(received, "secret")) << received;
}

// 11 MB at 1 MB/s: longer than the printer may stay silent, but it never stops taking bytes
// (one that stops is a fault above); one whose answer has control characters prints, shown escaped.
TEST_F(MisbehavingPrinter, ASlowPrinterThatKeepsReadingIsWaitedForAndAJobURIIsShownEscaped) {
  const auto slow = Start("slow-reader");
  ASSERT_TRUE(slow);
  std::string out;
  EXPECT_EQ(Print(slow->uri(), &out, Document(11)), 0) << out;
  EXPECT_EQ(out, "job-uri = ipp://127.0.0.1/jobs/1\n");
  EXPECT_TRUE(Has(slow->received(), "\"content-length\": \"1153")) << slow->received();  // 11 MB and the request

  const auto printing = Start("evil-job-uri");
  ASSERT_TRUE(printing);
  EXPECT_EQ(Print(printing->uri(), &out), 0);
  EXPECT_EQ(out, "job-uri = ipp://127.0.0.1/jobs/1\\x1b[2J\\rERROR: forged\\x07\\nline two\n");
}

TEST_F(MisbehavingPrinter, ALargeDocumentIsSentWithoutHoldingItWhole) {
  const auto fast = Start("slow-reader", 1L << 32);
  ASSERT_TRUE(fast);
  std::string out;
  // The largest resident size korvo-pde reached, in kilobytes, on the last line.
  ASSERT_EQ(korvo_test::RunCommand(
                "python3 -c 'import resource, subprocess, sys; subprocess.call(sys.argv[1:]); "
                "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' " +
                    std::string(KORVO_BIN_DIR) + "/korvo-pde print --session " + session_ + " --uri " + fast->uri() +
                    " " + Document(200),
                &out),
            0);
  ASSERT_TRUE(out.starts_with("job-uri = ")) << out;
#ifndef __SANITIZE_ADDRESS__
  // AddressSanitizer's own bookkeeping grows with the bytes that pass through the program.
  const long kilobytes = std::stol(out.substr(out.rfind('\n', out.size() - 2) + 1));
  EXPECT_LT(kilobytes, 100 * 1024) << out;
#endif
  EXPECT_TRUE(Has(fast->received(), "\"content-length\": \"20971")) << fast->received();
}

TEST_F(MisbehavingPrinter, ACollectionWhosePagesCannotBeSentIsLeftOutWhole) {
  FullSession();
  std::string out;
  const auto printer = Start("no-scoping");
  ASSERT_TRUE(printer);
  ASSERT_EQ(Print(printer->uri(), &out), 0) << out;
  // One line for each collection, none for its other members; neither reaches the printer.
  host_test::ExpectHas(out, {"WARNING: Exception Pages: the printer does not take overrides/pages, so the whole overrides "
                             "value; it is not sent\n",
                             "WARNING: Inserts: the printer does not take insert-sheet/insert-after-page-number, so the "
                             "whole insert-sheet value; it is not sent\n"});
  const std::string received = printer->received();
  EXPECT_TRUE(Has(received, "\"operation\": 2,")) << received;
  for (const char* left : {"overrides/sides", "insert-sheet/insert-count", "[2, \"overrides", "[2, \"insert-sheet"})
    EXPECT_FALSE(Has(out + received, left)) << left << " in\n" << out << received;
}

// Cut, the location would save the job somewhere else, and a URI would name another printer: each
// is refused before anything is sent, and no test file is written.
TEST_F(MisbehavingPrinter, ASavedJobLocationOrAURILongerThanIPPAllowsIsRefusedWhole) {
  FullSession("d[\"com.korvo.print.JobType\"][\"SavedJobLocation\"] = \"file:///\" + 3000 * \"x\"");
  std::string out;
  const auto printer = Start("no-scoping");
  ASSERT_TRUE(printer);
  EXPECT_EQ(Print(printer->uri(), &out), 1);
  EXPECT_TRUE(
      host_test::IsOneErrorLine(out, "the saved job's location is 3008 octets long, longer than the 1023 IPP allows"));
  EXPECT_EQ(Print(printer->uri() + "/" + std::string(3000, 'x'), &out), 1);
  EXPECT_TRUE(host_test::IsOneErrorLine(out, "octets long, longer than the 1023 IPP allows"));
  EXPECT_EQ(RunPde("stocks --uri " + printer->uri() + "/" + std::string(3000, 'x') + " 2>&1", &out), 1);
  EXPECT_TRUE(host_test::IsOneErrorLine(out, "the printer's URI is 3"));
  EXPECT_EQ(printer->received(), "");
  EXPECT_EQ(RunPde("ipp --session " + session_ + " -o " + dir_.file("job.test") + " 2>&1", &out), 1);
  EXPECT_TRUE(host_test::IsOneErrorLine(out)) << out;
  EXPECT_FALSE(std::filesystem::exists(dir_.file("job.test")));
}

}  // namespace
