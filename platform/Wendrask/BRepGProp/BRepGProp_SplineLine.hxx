// The area element of a B-spline surface along one line: u moving at a
// fixed v (or v at a fixed u).  The basis of the fixed parameter is found
// once; the poles of each span the line crosses are summed with it once
// (rows along the moving parameter, and their derivatives across), and a
// value then costs the moving parameter's basis and one sum.
#ifndef BRepGProp_SplineLine_HeaderFile
#define BRepGProp_SplineLine_HeaderFile

#include <BRepGProp_SplineNet.hxx>
#include <BSplCLib_SpanBasis.hxx>

#include <cmath>

class BRepGProp_SplineLine
{
  static constexpr int THE_ROOM = BSplCLib_SpanBasis::MaxDegree + 1;

public:
  BRepGProp_SplineLine(const BRepGProp_SplineNet& theNet, const bool theIsU, double theFixed)
      : myNet(theNet), myM(theIsU ? 0 : 1)
  {
    const BRepGProp_SplineNet::Dir& aF = myNet.Dirs[1 - myM];
    const int             j  = aF.Span(theFixed);
    myFixedFirst             = j - aF.Degree;
    aF.Basis(theFixed, j, myFixed);
  }

  double operator()(double theS) const
  {
    const BRepGProp_SplineNet::Dir& aM = myNet.Dirs[myM];
    // The span of the last value first: a rule walks along a span.
    if (aM.Periodic)
      BSplCLib_LocalBasis::ToPeriod(theS, aM.Flat[aM.Degree], aM.Flat[aM.NbFlat - aM.Degree - 1]);
    if (!(mySpan >= 0 && aM.Flat[mySpan] <= theS && theS < aM.Flat[mySpan + 1]))
    {
      const int j = aM.Span(theS);
      if (j != mySpan)
        sum(j);
    }
    const bool isRational = myNet.Weights != nullptr;
    switch (aM.Degree)
    {
      case 1:
        return isRational ? value<1, true>(theS) : value<1, false>(theS);
      case 2:
        return isRational ? value<2, true>(theS) : value<2, false>(theS);
      case 3:
        return isRational ? value<3, true>(theS) : value<3, false>(theS);
      case 5:
        return isRational ? value<5, true>(theS) : value<5, false>(theS);
      default:
        return isRational ? value<-1, true>(theS) : value<-1, false>(theS);
    }
  }

private:
  // The element at theS of the current span, the moving degree P (-1:
  // the net's).
  template <int P, bool Rat>
  double value(const double theS) const
  {
    const BRepGProp_SplineNet::Dir& aM = myNet.Dirs[myM];
    const int             p  = P >= 0 ? P : aM.Degree;
    double                aB[2 * THE_ROOM];
    aM.Basis<P>(theS, mySpan, aB);
    const double* aBD    = aB + p + 1;
    double        anA[4] = {0.0, 0.0, 0.0, 0.0}, aDM[4] = {0.0, 0.0, 0.0, 0.0}, aDF[4] = {0.0, 0.0, 0.0, 0.0};
    BSPLCLIB_UNROLL
    for (int k = 0; k <= p; ++k)
      BSPLCLIB_UNROLL
      for (int c = 0; c < 4; ++c)
      {
        if (Rat)
          anA[c] += aB[k] * myRow[k * 4 + c];
        aDM[c] += aBD[k] * myRow[k * 4 + c];
        aDF[c] += aB[k] * myRowD[k * 4 + c];
      }
    if (Rat)
    {
      // S = A / w: S' = (A' - S w') / w along either parameter, the
      // cross product of the numerators over w^2.
      const double aW = anA[3];
      for (int c = 0; c < 3; ++c)
      {
        const double aS = anA[c] / aW;
        aDM[c] -= aS * aDM[3];
        aDF[c] -= aS * aDF[3];
      }
      return crossNorm(aDM, aDF) / (aW * aW);
    }
    return crossNorm(aDM, aDF);
  }

  static double crossNorm(const double* a, const double* b)
  {
    const double x = a[1] * b[2] - a[2] * b[1], y = a[2] * b[0] - a[0] * b[2], z = a[0] * b[1] - a[1] * b[0];
    return std::sqrt(x * x + y * y + z * z);
  }

  // The rows of the moving span theJ summed with the fixed basis.
  void sum(const int theJ) const
  {
    mySpan                  = theJ;
    const int p             = myNet.Dirs[myM].Degree, q = myNet.Dirs[1 - myM].Degree;
    const int aFirst        = theJ - p;
    const double* aFB       = myFixed;
    const double* aFD       = myFixed + q + 1;
    for (int k = 0; k <= p; ++k)
    {
      double aRow[4] = {0.0, 0.0, 0.0, 0.0}, aRowD[4] = {0.0, 0.0, 0.0, 0.0};
      for (int l = 0; l <= q; ++l)
      {
        double aH[4];
        if (myM == 0)
          myNet.Homogeneous(aFirst + k, myFixedFirst + l, aH);
        else
          myNet.Homogeneous(myFixedFirst + l, aFirst + k, aH);
        for (int c = 0; c < 4; ++c)
        {
          aRow[c] += aFB[l] * aH[c];
          aRowD[c] += aFD[l] * aH[c];
        }
      }
      for (int c = 0; c < 4; ++c)
      {
        myRow[k * 4 + c]  = aRow[c];
        myRowD[k * 4 + c] = aRowD[c];
      }
    }
  }

  const BRepGProp_SplineNet& myNet;
  int              myM; // the moving parameter: 0 u, 1 v
  int              myFixedFirst = 0;
  double           myFixed[2 * THE_ROOM];
  mutable int      mySpan = -1;
  mutable double   myRow[4 * THE_ROOM], myRowD[4 * THE_ROOM];
};

#endif
