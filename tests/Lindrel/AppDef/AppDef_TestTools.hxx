// Helpers shared by the tests of the multi-line model and the smoothing.
#ifndef AppDef_TestTools_HeaderFile
#define AppDef_TestTools_HeaderFile

#include <gtest/gtest.h>

#include <string>

namespace appdef_test
{
template <class Exc, class F>
void expectRaise(F theF, const std::string& theText)
{
  try
  {
    theF();
    ADD_FAILURE() << "no exception, expected " << theText;
  }
  catch (const Exc& anExc)
  {
    const char* aMsg = anExc.GetMessageString();
    EXPECT_EQ(std::string(aMsg != nullptr ? aMsg : ""), theText);
  }
}
} // namespace appdef_test

#endif
