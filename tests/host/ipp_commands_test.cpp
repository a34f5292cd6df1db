// korvo-pde ipp and print against real IPP printers: ippeveprinter with the production
// attributes of tests/data/host/ipp_production_printer.conf, and one that knows only PDF.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/full_session.h"
#include "host/korvo_pde_runner.h"
#include "support/ipp_test_printer.h"
#include "support/test_support.h"

namespace {

using host_test::kFullJobAttributes;
using host_test::RunPde;

class IppCommands : public ::testing::Test {
 protected:
  // Each test has printers of its own: ippeveprinter answers busy while it prints another job.
  void SetUp() override {
    std::string error, conf;
    ASSERT_EQ(korvo_test::RunCommand("cat " + korvo_test::DataPath("host/ipp_production_printer.conf"), &conf), 0);
    production_ = korvo_test::IppTestPrinter::startWith(conf, "", &error);
    ASSERT_TRUE(production_) << error;
    plain_ = korvo_test::IppTestPrinter::startWith("", "application/pdf", &error);
    ASSERT_TRUE(plain_) << error;
  }

  // A session file of the sample printer; with every setting when full.
  std::string Session(bool full) {
    const std::string session = dir_.file(full ? "full.plist" : "default.plist");
    std::string out;
    EXPECT_EQ(RunPde("show --session " + session, &out), 0) << out;
    if (full) {
      EXPECT_EQ(korvo_test::RunCommand("python3 " + korvo_test::DataPath("host/ipp_full_session.py") + " " + session,
                                       &out, true),
                0)
          << out;
    }
    return session;
  }

  // The lines of Get-Job-Attributes that start with one of the names.
  static std::string KeptAttributes(const korvo_test::IppTestPrinter& printer, const std::string& job) {
    std::string out;
    EXPECT_EQ(korvo_test::RunCommand("ipptool -d job=" + job + " -tv " + printer.uri() + " " +
                                         korvo_test::DataPath("host/get_job_attributes.test"),
                                     &out),
              0)
        << out;
    std::string kept;
    for (const char* expected : kFullJobAttributes) {
      const std::string name = std::string(expected).substr(0, std::string(expected).find(' '));
      const std::size_t at = out.find("        " + name + " (");
      if (at == std::string::npos) continue;
      const std::size_t end = out.find("\n        ", at + 1);
      kept += out.substr(at + 8, end - at - 8) + "\n";
    }
    return kept;
  }

  korvo_test::TempDir dir_;
  std::unique_ptr<korvo_test::IppTestPrinter> production_, plain_;
};

TEST_F(IppCommands, TheTestFilePassesIpptoolWithEveryText) {
  ASSERT_TRUE(production_);
  const std::string test = dir_.file("job.test");
  std::string out;
  ASSERT_EQ(RunPde("ipp --session " + Session(true) + " -o " + test, &out, true), 0) << out;
  ASSERT_EQ(korvo_test::RunCommand("ipptool -f " + korvo_test::DataPath("host/one_page.pdf") + " -t " +
                                       production_->uri() + " " + test,
                                   &out, true),
            0)
      << out;
  EXPECT_NE(out.find("[PASS]"), std::string::npos) << out;
  // Quotes, braces, commas, dollars, backslashes and new lines come back as they were.
  const std::string kept = KeptAttributes(*production_, "1");
  EXPECT_NE(kept.find(kFullJobAttributes[0]), std::string::npos) << kept;
  EXPECT_NE(kept.find(kFullJobAttributes[13]), std::string::npos) << kept;
}

TEST_F(IppCommands, PrintSendsEveryMappedAttributeAndNeverThePassword) {
  ASSERT_TRUE(production_);
  const std::string uri = "ipp://ann:secret@127.0.0.1:" + std::to_string(production_->port()) + "/ipp/print";
  std::string out;
  ASSERT_EQ(RunPde("print --session " + Session(true) + " --uri " + uri + " " +
                       korvo_test::DataPath("host/one_page.pdf"),
                   &out, true),
            0)
      << out;
  const std::string prefix = production_->uri() + "/";
  ASSERT_TRUE(out.starts_with("job-uri = " + prefix)) << out;
  std::string expected;
  for (const char* line : kFullJobAttributes) expected += std::string(line) + "\n";
  EXPECT_EQ(KeptAttributes(*production_, out.substr(10 + prefix.size(), out.size() - 11 - prefix.size())), expected);
}

TEST_F(IppCommands, APrinterWithoutProductionAttributesGetsAWarningPerSettingLeftOut) {
  ASSERT_TRUE(plain_);
  std::string out, err;
  ASSERT_EQ(RunPde("print --session " + Session(true) + " --uri " + plain_->uri() + " " +
                       korvo_test::DataPath("host/one_page.pdf") + " 2>" + dir_.file("err"),
                   &out),
            0);
  EXPECT_EQ(out, "job-uri = " + plain_->uri() + "/1\n");
  korvo_test::RunCommand("cat " + dir_.file("err"), &err);
  EXPECT_EQ(err,
            "WARNING: Paper: the printer does not support media-col/media-color; it is not sent\n"
            "WARNING: Paper: the printer does not support media-col/media-weight-metric; it is not sent\n"
            "WARNING: Paper: the printer does not support media-col/media-front-coating; it is not sent\n"
            "WARNING: Paper: the printer does not support media-col/media-back-coating; it is not sent\n"
            "WARNING: Paper: the printer does not support media-col/media-tooth; it is not sent\n"
            "WARNING: Paper: the printer does not support media-col/media-grain; it is not sent\n"
            "WARNING: Paper: the printer does not support media-col/media-info; it is not sent\n"
            "WARNING: Front Cover: the printer does not support cover-front; it is not sent\n"
            "WARNING: Back Cover: the printer does not support cover-back; it is not sent\n"
            "WARNING: Inserts: the printer does not support insert-sheet; it is not sent\n"
            "WARNING: Exception Pages: the printer does not support overrides/sides; it is not sent\n"
            "WARNING: Finishing: the printer does not take finishings = staple-top-left; it is not sent\n"
            "WARNING: Finishing: the printer does not take finishings = punch-dual-left; it is not sent\n"
            "WARNING: Slip Sheets: the printer does not support separator-sheets; it is not sent\n"
            "WARNING: Output Order: the printer does not support page-delivery; it is not sent\n"
            "WARNING: Image Shift: the printer does not support x-side1-image-shift; it is not sent\n"
            "WARNING: Image Shift: the printer does not support y-side1-image-shift; it is not sent\n"
            "WARNING: Image Shift: the printer does not support y-side2-image-shift; it is not sent\n"
            "WARNING: Accounting User ID: the printer does not support job-accounting-user-id; it is not sent\n"
            "WARNING: Accounting Account ID: the printer does not support job-account-id; it is not sent\n"
            "WARNING: Job Start Message: the printer does not support job-message-to-operator; it is not sent\n"
            "WARNING: Banner Message: the printer does not support job-sheet-message; it is not sent\n"
            "WARNING: Recipient: the printer does not support job-recipient-name; it is not sent\n"
            "WARNING: Saved Job: the printer does not support job-save-disposition; it is not sent\n");

  // A held job too: the printer lists no job-hold-until-supported.
  const std::string held = Session(false);
  ASSERT_EQ(host_test::RunPython("d = plistlib.load(open(sys.argv[1], \"rb\")); "
                                 "d[\"PMPrintSettingsTicket\"][\"Items\"][\"com.korvo.print.JobType\"][\"JobType\"] = 2; "
                                 "plistlib.dump(d, open(sys.argv[1], \"wb\"))",
                                 held, &out),
            0)
      << out;
  std::string error;
  const auto idle = korvo_test::IppTestPrinter::startWith("", "application/pdf", &error);  // the other still prints
  ASSERT_TRUE(idle) << error;
  ASSERT_EQ(RunPde("print --session " + held + " --uri " + idle->uri() + " " +
                       korvo_test::DataPath("host/one_page.pdf") + " 2>" + dir_.file("err"),
                   &out),
            0);
  korvo_test::RunCommand("cat " + dir_.file("err"), &err);
  EXPECT_NE(err.find("WARNING: Hold Job: the printer does not support job-hold-until; it is not sent\n"),
            std::string::npos)
      << err;
}

// The recipient is no printer default: the dialog fills it with the login name unless told not to.
TEST_F(IppCommands, APrinterDefaultSessionSendsNoJobAttributeButTheRecipient) {
  std::string out;
  ASSERT_EQ(RunPde("ipp --session " + Session(false), &out), 0) << out;
  const std::size_t group = out.find("GROUP job-attributes-tag\n");
  const std::size_t file = out.find("  FILE $filename\n");
  ASSERT_TRUE(group != std::string::npos && file != std::string::npos) << out;
  const std::string attributes = out.substr(group + 25, file - group - 25);
  EXPECT_TRUE(attributes.starts_with("  ATTR name job-recipient-name \"")) << out;
  EXPECT_EQ(std::count(attributes.begin(), attributes.end(), '\n'), 1) << out;
}

TEST_F(IppCommands, AnUnreachablePrinterARefusedJobOrAMissingDocumentIsOneErrorLine) {
  const std::string session = Session(true);
  const std::string uri = "ipp://ann:secret@127.0.0.1:" + std::to_string(korvo_test::FreeLoopbackPort()) + "/ipp/print";
  std::string out;
  EXPECT_EQ(RunPde("print --session " + session + " --uri " + uri + " " + korvo_test::DataPath("host/one_page.pdf"),
                   &out, true),
            1);
  EXPECT_TRUE(out.starts_with("ERROR: ipp://127.0.0.1:")) << out;
  EXPECT_EQ(out.find("secret"), std::string::npos) << out;
  EXPECT_TRUE(host_test::IsOneErrorLine(out));
  // A printer that takes no PDF answers with an error status.
  std::string error;
  const auto rasterOnly = korvo_test::IppTestPrinter::startWith("", "image/pwg-raster", &error);
  ASSERT_TRUE(rasterOnly) << error;
  EXPECT_EQ(RunPde("print --session " + Session(false) + " --uri " + rasterOnly->uri() + " " +
                       korvo_test::DataPath("host/one_page.pdf"),
                   &out, true),
            1);
  EXPECT_TRUE(out.starts_with("ERROR: " + rasterOnly->uri() + ": the printer refused the Print-Job request (")) << out;
  EXPECT_TRUE(host_test::IsOneErrorLine(out));
  ASSERT_TRUE(production_);
  EXPECT_EQ(RunPde("print --session " + session + " --uri " + production_->uri() + " " + dir_.file("none.pdf"), &out, true),
            1);
  EXPECT_TRUE(host_test::IsOneErrorLine(out));
}

// Inch sizes go in PWG 5101.1's exact dimensions, which the printer lists (the job ticket keeps its
// own: the writer's media tests).
TEST_F(IppCommands, ALetterJobIsSentInExactDimensions) {
  ASSERT_TRUE(plain_);
  const std::string session = Session(false), test = dir_.file("letter.test");
  std::string out;
  ASSERT_EQ(host_test::RunPython("d = plistlib.load(open(sys.argv[1], \"rb\")); "
                                 "d[\"PMPrintSettingsTicket\"][\"Items\"][\"com.korvo.print.JobLevelStock\"] = {\"Size\": 204}; "
                                 "plistlib.dump(d, open(sys.argv[1], \"wb\"))",
                                 session, &out),
            0)
      << out;
  ASSERT_EQ(RunPde("ipp --session " + session + " -o " + test, &out, true), 0) << out;
  EXPECT_TRUE(host_test::Has(korvo_test::ReadFile(test), "MEMBER integer x-dimension 21590\n"));
  EXPECT_EQ(korvo_test::RunCommand("ipptool -f " + korvo_test::DataPath("host/one_page.pdf") + " -t " + plain_->uri() +
                                       " " + test,
                                   &out, true),
            0)
      << out;
  std::string error;
  const auto idle = korvo_test::IppTestPrinter::startWith("", "application/pdf", &error);  // the other still prints
  ASSERT_TRUE(idle) << error;
  ASSERT_EQ(RunPde("print --session " + session + " --uri " + idle->uri() + " " +
                       korvo_test::DataPath("host/one_page.pdf") + " 2>" + dir_.file("err"),
                   &out),
            0)
      << out;
  EXPECT_FALSE(host_test::Has(korvo_test::ReadFile(dir_.file("err")), "Paper")) << korvo_test::ReadFile(dir_.file("err"));
}

}  // namespace
