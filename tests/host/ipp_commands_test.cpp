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

  // A session file of the sample printer; with every setting when full; edit, when given, is
  // Python run on the print settings' items, d.
  std::string Session(bool full, const std::string& edit = "") {
    const std::string session = dir_.file(full ? "full.plist" : "default.plist");
    std::string out;
    EXPECT_EQ(RunPde("show --session " + session, &out), 0) << out;
    EXPECT_EQ(full ? host_test::FillFullSession(session, &out) : 0, 0) << out;
    if (!edit.empty()) {
      EXPECT_EQ(host_test::EditSettings(session, edit, &out), 0) << out;
    }
    return session;
  }
  // korvo-pde print of the document (the test page when empty) to uri: its exit status, its stdout
  // in *out and stderr in *err.
  int Print(const std::string& session, const std::string& uri, std::string* out, std::string* err,
            const std::string& document = "") {
    const int status = RunPde("print --session " + session + " --uri " + uri + " " +
                                  (document.empty() ? korvo_test::DataPath("host/one_page.pdf") : document) + " 2>" +
                                  dir_.file("err"),
                              out);
    *err = korvo_test::ReadFile(dir_.file("err"));
    return status;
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
  std::string out, err;
  ASSERT_EQ(Print(Session(true), "ipp://ann:secret@127.0.0.1:" + std::to_string(production_->port()) + "/ipp/print",
                  &out, &err),
            0)
      << err;
  const std::string prefix = production_->uri() + "/";
  ASSERT_TRUE(out.starts_with("job-uri = " + prefix)) << out;
  std::string expected;
  for (const char* line : kFullJobAttributes) expected += std::string(line) + "\n";
  EXPECT_EQ(KeptAttributes(*production_, out.substr(10 + prefix.size(), out.size() - 11 - prefix.size())), expected);
}

TEST_F(IppCommands, APrinterWithoutProductionAttributesGetsAWarningPerSettingLeftOut) {
  ASSERT_TRUE(plain_);
  std::string out, err;
  ASSERT_EQ(Print(Session(true), plain_->uri(), &out, &err), 0) << err;
  EXPECT_EQ(out, "job-uri = " + plain_->uri() + "/1\n");
  // One line for each member of the paper and each setting left out, each naming what it is of.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 24) << err;
  host_test::ExpectHas(err, {"WARNING: Paper: the printer does not support media-col/media-info; it is not sent\n",
                             "WARNING: Exception Pages: the printer does not support overrides/sides; it is not sent\n",
                             "WARNING: Image Shift: the printer does not support y-side2-image-shift; it is not sent\n",
                             "WARNING: Saved Job: the printer does not support job-save-disposition; it is not sent\n"});

  // A held job too: the printer lists no job-hold-until-supported.
  std::string error;
  const auto idle = korvo_test::IppTestPrinter::startWith("", "application/pdf", &error);  // the other still prints
  ASSERT_TRUE(idle) << error;
  ASSERT_EQ(Print(Session(false, "d[\"com.korvo.print.JobType\"][\"JobType\"] = 2"), idle->uri(), &out, &err), 0);
  EXPECT_TRUE(host_test::Has(err, "WARNING: Hold Job: the printer does not support job-hold-until; it is not sent\n"))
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
  std::string out, err, error;
  EXPECT_EQ(Print(session, "ipp://ann:secret@127.0.0.1:" + std::to_string(korvo_test::FreeLoopbackPort()) + "/ipp/print",
                  &out, &err),
            1);
  EXPECT_TRUE(err.starts_with("ERROR: ipp://127.0.0.1:") && host_test::IsOneErrorLine(err)) << err;
  EXPECT_FALSE(host_test::Has(err, "secret")) << err;
  // A printer that takes no PDF answers with an error status.
  const auto rasterOnly = korvo_test::IppTestPrinter::startWith("", "image/pwg-raster", &error);
  ASSERT_TRUE(rasterOnly) << error;
  EXPECT_EQ(Print(Session(false), rasterOnly->uri(), &out, &err), 1);
  EXPECT_TRUE(err.starts_with("ERROR: " + rasterOnly->uri() + ": the printer refused the Print-Job request (") &&
              host_test::IsOneErrorLine(err))
      << err;
  ASSERT_TRUE(production_);
  EXPECT_EQ(Print(session, production_->uri(), &out, &err, dir_.file("none.pdf")), 1);
  EXPECT_TRUE(host_test::IsOneErrorLine(err));
}

}  // namespace
