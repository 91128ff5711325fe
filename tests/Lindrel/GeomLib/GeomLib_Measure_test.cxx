// Inertia, parameter arrays, interval fusion, curve distances and normal
// estimation, against values worked out by hand or from closed forms.
#include <GeomLib.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
std::vector<double> values(const TColStd_SequenceOfReal& theS)
{
  std::vector<double> aV;
  for (int i = 1; i <= theS.Length(); ++i)
    aV.push_back(theS(i));
  return aV;
}
} // namespace

TEST(GeomLibFuseIntervals, CrossPairsFuseAndTailsFollow)
{
  struct Case
  {
    std::vector<double> a, b;
    double              eps;
    std::vector<double> fused;
  };
  const std::vector<Case> aCases = {
    {{0, 1, 2}, {0.5, 1.2}, 0.3, {0, 0.5, 1.1, 2}},
    {{0, 1}, {0, 0.25, 0.5, 0.75, 1, 2, 3}, 1e-9, {0, 0.25, 0.5, 0.75, 1, 2, 3}},
    {{0, 1e-10, 1}, {0, 1}, 1e-9, {0, 1e-10, 1}}, // two close values of one array both stay
    {{0, 5}, {7}, 1e-9, {0, 5, 7}},
  };
  for (const Case& c : aCases)
  {
    TColStd_Array1OfReal A(1, static_cast<int>(c.a.size())), B(1, static_cast<int>(c.b.size()));
    for (size_t i = 0; i < c.a.size(); ++i)
      A(static_cast<int>(i) + 1) = c.a[i];
    for (size_t i = 0; i < c.b.size(); ++i)
      B(static_cast<int>(i) + 1) = c.b[i];
    TColStd_SequenceOfReal S;
    S.Append(-7.0); // appended to, not cleared
    GeomLib::FuseIntervals(A, B, S, c.eps);
    std::vector<double> aExp = {-7.0};
    aExp.insert(aExp.end(), c.fused.begin(), c.fused.end());
    const std::vector<double> aGot = values(S);
    ASSERT_EQ(aGot.size(), aExp.size());
    for (size_t i = 0; i < aExp.size(); ++i)
      EXPECT_DOUBLE_EQ(aGot[i], aExp[i]) << i;
  }
}
