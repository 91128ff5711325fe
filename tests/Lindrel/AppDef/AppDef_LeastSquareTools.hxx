// Helpers of the least-squares engine tests: multi-lines from coordinate
// rows, Bernstein and B-spline bases computed here from their definitions,
// and a dense solve of normal equations.
#ifndef AppDef_LeastSquareTools_HeaderFile
#define AppDef_LeastSquareTools_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <math_Vector.hxx>

#include <cmath>
#include <utility>
#include <vector>

namespace appdef_ls_test
{
// One inner vector holds the coordinates of one pole or point, so the outer index runs over poles
// and the inner one over coordinates. The same shape serves points to fit, sampled points and
// solutions.
typedef std::vector<std::vector<double>> Poles;
typedef std::vector<std::vector<double>> Rows;

const AppParCurves_Constraint C0 = AppParCurves_ConstraintNone;
const AppParCurves_Constraint C1 = AppParCurves_ConstraintPass;
const AppParCurves_Constraint C2 = AppParCurves_ConstraintTangency;
const AppParCurves_Constraint C3 = AppParCurves_ConstraintCurvature;

// Each pair gives the index stored in the couple and its constraint. That index is taken from the
// pair as it stands and need not equal the position in the array.
inline Handle(AppParCurves_HArray1OfConstraintCouple) couples(
  const std::vector<std::pair<int, AppParCurves_Constraint>>& theC)
{
  Handle(AppParCurves_HArray1OfConstraintCouple) aH =
    new AppParCurves_HArray1OfConstraintCouple(1, static_cast<int>(theC.size()));
  for (size_t i = 0; i < theC.size(); ++i)
    aH->SetValue(static_cast<int>(i) + 1, AppParCurves_ConstraintCouple(theC[i].first, theC[i].second));
  return aH;
}

// Shifts from the 0-based vector to the 1-based math_Vector, so element i lands at i + 1.
inline math_Vector vec(const std::vector<double>& theV)
{
  math_Vector aV(1, static_cast<int>(theV.size()));
  for (size_t i = 0; i < theV.size(); ++i)
    aV(static_cast<int>(i) + 1) = theV[i];
  return aV;
}

inline TColStd_Array1OfReal knots(const std::vector<double>& theV)
{
  TColStd_Array1OfReal aK(1, static_cast<int>(theV.size()));
  for (size_t i = 0; i < theV.size(); ++i)
    aK(static_cast<int>(i) + 1) = theV[i];
  return aK;
}

inline TColStd_Array1OfInteger mults(const std::vector<int>& theV)
{
  TColStd_Array1OfInteger aM(1, static_cast<int>(theV.size()));
  for (size_t i = 0; i < theV.size(); ++i)
    aM(static_cast<int>(i) + 1) = theV[i];
  return aM;
}

// One 3D point per multi-point (rows x, y, z).
inline AppDef_MultiLine line3d(const Poles& theQ)
{
  TColgp_Array1OfPnt aP(1, static_cast<int>(theQ.size()));
  for (size_t i = 0; i < theQ.size(); ++i)
    aP(static_cast<int>(i) + 1) = gp_Pnt(theQ[i][0], theQ[i][1], theQ[i][2]);
  return AppDef_MultiLine(aP);
}

// Uses the first two entries of each row, so every row needs at least two.
inline AppDef_MultiLine line2d(const Poles& theQ)
{
  TColgp_Array1OfPnt2d aP(1, static_cast<int>(theQ.size()));
  for (size_t i = 0; i < theQ.size(); ++i)
    aP(static_cast<int>(i) + 1) = gp_Pnt2d(theQ[i][0], theQ[i][1]);
  return AppDef_MultiLine(aP);
}

// One 3D and one 2D point per multi-point.
inline AppDef_MultiLine line3d2d(const Poles& theQ3, const Poles& theQ2)
{
  // The row count comes from theQ3, and theQ2 is read at the same indices, so it needs at least as
  // many rows.
  AppDef_MultiLine aML(static_cast<int>(theQ3.size()));
  for (size_t i = 0; i < theQ3.size(); ++i)
  {
    TColgp_Array1OfPnt   aP(1, 1);
    TColgp_Array1OfPnt2d aP2(1, 1);
    aP(1)  = gp_Pnt(theQ3[i][0], theQ3[i][1], theQ3[i][2]);
    aP2(1) = gp_Pnt2d(theQ2[i][0], theQ2[i][1]);
    aML.SetValue(static_cast<int>(i) + 1, AppDef_MultiPointConstraint(aP, aP2));
  }
  return aML;
}

// Tangents on multi-point theI of a line of at most one 3D and one 2D point
// (an empty vector for an absent dimension).
inline void setTangents(AppDef_MultiLine& theML, const int theI, const std::vector<double>& theT3,
                        const std::vector<double>& theT2)
{
  // The old multi-point supplies the positions, so the replacement adds tangents without moving
  // the point.
  const AppDef_MultiPointConstraint aOld = theML.Value(theI);
  TColgp_Array1OfPnt                aP(1, 1);
  TColgp_Array1OfVec                aV(1, 1);
  TColgp_Array1OfPnt2d              aP2(1, 1);
  TColgp_Array1OfVec2d              aV2(1, 1);
  if (!theT3.empty())
  {
    aP(1) = aOld.Point(1);
    aV(1) = gp_Vec(theT3[0], theT3[1], theT3[2]);
  }
  if (!theT2.empty())
  {
    // 2D points are numbered after the 3D ones within a multi-point: the index is 2 when one 3D
    // point precedes it and 1 on a purely 2D line.
    aP2(1) = aOld.Point2d(aOld.NbPoints() + 1);
    aV2(1) = gp_Vec2d(theT2[0], theT2[1]);
  }
  // The new multi-point holds just the dimensions that were given a tangent. On a line with both a
  // 3D and a 2D point, pass both vectors, or the other point is dropped. At least one vector must
  // be non-empty.
  if (!theT3.empty() && !theT2.empty())
    theML.SetValue(theI, AppDef_MultiPointConstraint(aP, aP2, aV, aV2));
  else if (!theT3.empty())
    theML.SetValue(theI, AppDef_MultiPointConstraint(aP, aV));
  else
    theML.SetValue(theI, AppDef_MultiPointConstraint(aP2, aV2));
}

inline void setTangentCurvature2d(AppDef_MultiLine& theML, const int theI, const gp_Vec2d& theT,
                                  const gp_Vec2d& theK)
{
  TColgp_Array1OfPnt2d aP(1, 1);
  TColgp_Array1OfVec2d aV(1, 1), aK(1, 1);
  aP(1) = theML.Value(theI).Point2d(1);
  aV(1) = theT;
  aK(1) = theK;
  theML.SetValue(theI, AppDef_MultiPointConstraint(aP, aV, aK));
}

// The vectors are read at indices 1 to 3, and the position is kept from the present multi-point,
// which is replaced by one holding a single 3D point.
inline void setTangentCurvature3d(AppDef_MultiLine& theML, const int theI, const math_Vector& theT,
                                  const math_Vector& theK)
{
  TColgp_Array1OfPnt aP(1, 1);
  TColgp_Array1OfVec aV(1, 1), aK(1, 1);
  aP(1) = theML.Value(theI).Point(1);
  aV(1) = gp_Vec(theT(1), theT(2), theT(3));
  aK(1) = gp_Vec(theK(1), theK(2), theK(3));
  theML.SetValue(theI, AppDef_MultiPointConstraint(aP, aV, aK));
}

// The length follows theA, so theB must be at least as long. With a scale of 2, rows (1, 1, 0) and
// (0, 0, 0) give (2, 2, 0).
inline std::vector<double> diff(const std::vector<double>& theA, const std::vector<double>& theB,
                                const double theScale)
{
  std::vector<double> aD;
  for (size_t c = 0; c < theA.size(); ++c)
    aD.push_back(theScale * (theA[c] - theB[c]));
  return aD;
}

inline double binomial(const int theN, const int theK)
{
  // After step i the product equals the binomial of theN - theK + i over i, so each division comes
  // out whole. For 4 over 2 it runs 1, 3, 6.
  double aB = 1;
  for (int i = 1; i <= theK; ++i)
    aB = aB * (theN - theK + i) / i;
  return aB;
}

// Bernstein polynomial theK (from 0) of degree theNbPol - 1, and its
// derivative.
inline double bernstein(const int theNbPol, const int theK, const double theU)
{
  const int n = theNbPol - 1;
  // At the ends this relies on pow(0, 0) being 1, which makes the first polynomial 1 at 0 and the
  // last one 1 at 1.
  return binomial(n, theK) * std::pow(theU, theK) * std::pow(1 - theU, n - theK);
}

inline double dbernstein(const int theNbPol, const int theK, const double theU)
{
  const int n = theNbPol - 1;
  double    aD = 0;
  // Product rule, with the binomial applied at the end. The guards drop the term whose factor is
  // zero; otherwise its exponent of -1 would give 0 times infinity, a NaN, at an end. For three
  // poles, theK = 1 and u = 0.25: 0.75 - 0.25 = 0.5, times 2 gives 1.
  if (theK > 0)
    aD += theK * std::pow(theU, theK - 1) * std::pow(1 - theU, n - theK);
  if (theK < n)
    aD -= (n - theK) * std::pow(theU, theK) * std::pow(1 - theU, n - theK - 1);
  return binomial(n, theK) * aD;
}

// B-spline basis function theJ (from 0) of degree theDeg on theFlat at theU,
// by the recurrence on the degree; the last span is closed on the right.
inline double bsplineBasis(const std::vector<double>& theFlat, const int theJ, const int theDeg, const double theU)
{
  if (theDeg == 0)
  {
    const double aLast = theFlat.back();
    // Half-open spans would leave the last knot in no span. It is given to the one non-empty span
    // ending there, so on {0, 0, 1, 1} at 1 index 1 yields 1 and index 2, an empty span, yields 0.
    if (theU == aLast)
      return theFlat[theJ] < aLast && theFlat[theJ + 1] == aLast ? 1.0 : 0.0;
    return theFlat[theJ] <= theU && theU < theFlat[theJ + 1] ? 1.0 : 0.0;
  }
  double       aV = 0;
  const double a  = theFlat[theJ + theDeg] - theFlat[theJ];
  const double b  = theFlat[theJ + theDeg + 1] - theFlat[theJ + 1];
  // Repeated knots make a denominator zero; that term counts as 0 instead of dividing 0 by 0.
  if (a > 0)
    aV += (theU - theFlat[theJ]) / a * bsplineBasis(theFlat, theJ, theDeg - 1, theU);
  if (b > 0)
    aV += (theFlat[theJ + theDeg + 1] - theU) / b * bsplineBasis(theFlat, theJ + 1, theDeg - 1, theU);
  return aV;
}

// The degree is the number of poles minus one, and the dimension is that of the first pole, so
// theP must not be empty.
inline Poles sampleBezier(const Poles& theP, const std::vector<double>& theU)
{
  Poles aQ;
  for (double u : theU)
  {
    std::vector<double> aX(theP[0].size(), 0.0);
    for (size_t k = 0; k < theP.size(); ++k)
      for (size_t c = 0; c < aX.size(); ++c)
        aX[c] += bernstein(static_cast<int>(theP.size()), static_cast<int>(k), u) * theP[k][c];
    aQ.push_back(aX);
  }
  return aQ;
}

inline std::vector<double> flatKnots(const std::vector<double>& theKnots, const std::vector<int>& theMults)
{
  // Knots {0, 0.5, 1} with multiplicities {2, 1, 2} become {0, 0, 0.5, 1, 1}.
  std::vector<double> aFlat;
  for (size_t i = 0; i < theKnots.size(); ++i)
    for (int m = 0; m < theMults[i]; ++m)
      aFlat.push_back(theKnots[i]);
  return aFlat;
}

inline Poles sampleBSpline(const Poles& theP, const int theDeg, const std::vector<double>& theKnots,
                           const std::vector<int>& theMults, const std::vector<double>& theU)
{
  // The flat sequence must have poles + degree + 1 entries, since the last basis function reads
  // that far: multiplicities {4, 1, 1, 1, 4} sum to 11, matching 7 poles of degree 3.
  const std::vector<double> aFlat = flatKnots(theKnots, theMults);
  Poles                     aQ;
  for (double u : theU)
  {
    std::vector<double> aX(theP[0].size(), 0.0);
    for (size_t k = 0; k < theP.size(); ++k)
    {
      const double aB = bsplineBasis(aFlat, static_cast<int>(k), theDeg, u);
      for (size_t c = 0; c < aX.size(); ++c)
        aX[c] += aB * theP[k][c];
    }
    aQ.push_back(aX);
  }
  return aQ;
}

// Solution X of (AᵀA) X = AᵀQ by Gaussian elimination with partial pivoting.
inline Poles normalSolve(const Rows& theA, const Poles& theQ)
{
  const size_t n = theA[0].size(), k = theQ[0].size();
  // Augmented matrix: the first n columns take AᵀA and the last k take AᵀQ, so all coordinates are
  // solved in one elimination.
  Rows         aM(n, std::vector<double>(n + k, 0.0));
  for (size_t i = 0; i < theA.size(); ++i)
    for (size_t r = 0; r < n; ++r)
    {
      for (size_t c = 0; c < n; ++c)
        aM[r][c] += theA[i][r] * theA[i][c];
      for (size_t c = 0; c < k; ++c)
        aM[r][n + c] += theA[i][r] * theQ[i][c];
    }
  // Each pivot clears its column both above and below, leaving a diagonal left block and no
  // back-substitution. The columns of theA must be linearly independent, as every pivot is used as
  // a divisor.
  for (size_t p = 0; p < n; ++p)
  {
    size_t aBest = p;
    for (size_t r = p + 1; r < n; ++r)
      if (std::fabs(aM[r][p]) > std::fabs(aM[aBest][p]))
        aBest = r;
    std::swap(aM[p], aM[aBest]);
    for (size_t r = 0; r < n; ++r)
      if (r != p)
      {
        const double f = aM[r][p] / aM[p][p];
        // Starting at column p is enough, because earlier steps already zeroed the pivot row to
        // its left.
        for (size_t c = p; c < n + k; ++c)
          aM[r][c] -= f * aM[p][c];
      }
  }
  Poles aX(n, std::vector<double>(k));
  // With the left block diagonal, each unknown is one division. For rows {1}, {1} and values 1 and
  // 3, the matrix is [2 | 4] and the result is 2, their mean.
  for (size_t r = 0; r < n; ++r)
    for (size_t c = 0; c < k; ++c)
      aX[r][c] = aM[r][n + c] / aM[r][r];
  return aX;
}
} // namespace appdef_ls_test

#endif
