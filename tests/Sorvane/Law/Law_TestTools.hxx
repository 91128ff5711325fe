// Test helpers of the laws: an exception of a given class and text.
#ifndef Law_TestTools_HeaderFile
#define Law_TestTools_HeaderFile

#include <gtest/gtest.h>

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
    ASSERT_NE(anE.GetMessageString(), nullptr);
    EXPECT_STREQ(anE.GetMessageString(), theText);
  }
}

#endif
