// Helpers shared by the tests of the finite-element tools.
#ifndef FEmTool_TestTools_HeaderFile
#define FEmTool_TestTools_HeaderFile

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace femtool_test
{
// Gives tests a check that a callable raises one exception type with one exact message, and a
// dense linear solver usable as a reference. An exception of another type leaves expectRaise
// uncaught, and a null message counts as empty text.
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

typedef std::vector<std::vector<double>> Dense;

// Gaussian elimination with partial pivoting.
inline std::vector<double> denseSolve(Dense theA, std::vector<double> theB)
{
  // Both arguments are copies, so elimination works in place without touching the caller's data.
  // The matrix must be square, of the size of theB, and non-singular, since each pivot becomes a
  // divisor.
  const size_t n = theB.size();
  for (size_t c = 0; c < n; ++c)
  {
    size_t p = c;
    for (size_t r = c + 1; r < n; ++r)
      if (std::fabs(theA[r][c]) > std::fabs(theA[p][c]))
        p = r;
    // The right-hand side swaps along with the row, which keeps each equation whole.
    std::swap(theA[c], theA[p]);
    std::swap(theB[c], theB[p]);
    for (size_t r = c + 1; r < n; ++r)
    {
      const double f = theA[r][c] / theA[c][c];
      for (size_t k = c; k < n; ++k)
        theA[r][k] -= f * theA[c][k];
      theB[r] -= f * theB[c];
    }
  }
  std::vector<double> x(n);
  for (size_t i = n; i-- > 0;)
  {
    double s = theB[i];
    for (size_t k = i + 1; k < n; ++k)
      s -= theA[i][k] * x[k];
    x[i] = s / theA[i][i];
  }
  return x;
}

} // namespace femtool_test

using femtool_test::Dense;
using femtool_test::denseSolve;
using femtool_test::expectRaise;

#endif
