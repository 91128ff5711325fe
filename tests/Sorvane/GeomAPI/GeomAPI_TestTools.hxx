// Helpers shared by the tests of the geometric API.
#ifndef GeomAPI_TestTools_HeaderFile
#define GeomAPI_TestTools_HeaderFile

#include <Standard_Failure.hxx>

#include <gtest/gtest.h>

#include <string>

namespace GeomAPI_Test
{
// Runs theCall and expects an Exception whose message is theText (an empty
// message and none compare equal to "").
template <class Exception, class Call>
void expectRaise(Call theCall, const char* theText)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception, expected \"" << theText << "\"";
  }
  catch (const Exception& anE)
  {
    const char* aMsg = anE.GetMessageString();
    EXPECT_EQ(std::string(aMsg == nullptr ? "" : aMsg), std::string(theText));
  }
}
} // namespace GeomAPI_Test

#endif
