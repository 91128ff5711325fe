#include <AdvApprox_ApproxAFunction.hxx>

#include <AdvApprox_Cutting.hxx>
#include <AdvApprox_DichoCutting.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <BSplCLib.hxx>
#include <Convert_CompPolynomialToPoles.hxx>
#include <PLib.hxx>
#include <PLib_HermitJacobi.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <math.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
// The sampled error is enlarged by this factor ...
constexpr double THE_SAFETY = 1.1;
// ... and by this fraction of the size of the values.
constexpr double THE_ROUNDING = 1.e-12;
// Points read on the interpolated error inside each gap between two samples.
constexpr int THE_NB_INNER = 4;
// A gap where the derivative of the function turns this many times faster
// than in its neighbours holds a break ...
constexpr double THE_BREAK = 8.0;
// ... turns below this fraction of the largest derivative being noise.
constexpr double THE_NOISE = 1.e-10;

struct SubSpace
{
  int    myOffset; // first component in a value of the whole function
  int    myDim;
  double myTol;
};

// A parameter where pieces end: the derivatives of orders 0..n of the
// function there (with respect to the parameter), shared by the two pieces
// that meet at it.
struct Node
{
  double              myU = 0.0;
  std::vector<double> myDerivs;
};

// Errors of a piece: per sub-space the bound and the integral of the
// distance over the piece, and the largest ratio of a bound to its
// tolerance.
struct Errors
{
  std::vector<double> myMax;
  std::vector<double> myMean;
  double              myWorst = 0.0;
};

struct Piece
{
  double              myA      = 0.0;
  double              myB      = 0.0;
  int                 myNodeA  = 0;
  int                 myNodeB  = 0;
  int                 myDegree = 0;
  std::vector<double> myCoeffs;  // Hermite-Jacobi coefficients in t on [-1, 1], (W + 1) x dim
  std::vector<double> myValues;  // the function at the samples
  std::vector<double> myDerivs;  // its first derivatives there (in the parameter)
  std::vector<double> myScale;   // per sub-space: the largest value
  Errors              myErrors;  // of the polynomial
  bool                myCuttable = true;
};

// Approximates the function on one piece after another; the tables of the
// basis at the Gauss points and at the sample points serve every piece.
class Worker
{
public:
  Worker(const std::vector<SubSpace>& theSpaces, const int theDim, const int theContinuity, const int theW,
         AdvApprox_EvaluatorFunction& theFunc)
      : mySpaces(theSpaces), myDim(theDim), myW(theW), myBasis(theW, theContinuity), myFunc(theFunc)
  {
    myN            = myBasis.NivConstr();
    myNbG          = myW + 1;
    myNbS          = 3 * (myW + 1);
    const int aNbB = myW + 1;

    TColStd_Array1OfReal aV0(0, myW), aV1(0, myW);
    math_Vector          aGP(1, myNbG), aGW(1, myNbG);
    math::GaussPoints(myNbG, aGP);
    math::GaussWeights(myNbG, aGW);
    myGaussT.resize(static_cast<size_t>(myNbG));
    myGaussW.resize(static_cast<size_t>(myNbG));
    myGaussB.resize(static_cast<size_t>(myNbG) * aNbB);
    for (int g = 0; g < myNbG; ++g)
    {
      myGaussT[static_cast<size_t>(g)] = aGP(g + 1);
      myGaussW[static_cast<size_t>(g)] = aGW(g + 1);
      myBasis.D0(aGP(g + 1), aV0);
      for (int k = 0; k < aNbB; ++k)
        myGaussB[static_cast<size_t>(g) * aNbB + k] = aV0(k);
    }

    // Samples at the extrema of the Chebyshev polynomial: denser near the
    // ends, where polynomial errors oscillate fastest.
    const int aNbPts = myNbS + 1;
    mySampleT.resize(static_cast<size_t>(aNbPts));
    mySampleB0.resize(static_cast<size_t>(aNbPts) * aNbB);
    mySampleB1.resize(static_cast<size_t>(aNbPts) * aNbB);
    for (int j = 0; j < aNbPts; ++j)
    {
      double aT = -std::cos(M_PI * j / myNbS);
      if (j == 0)
        aT = -1.0;
      else if (j == myNbS)
        aT = 1.0;
      else if (2 * j == myNbS)
        aT = 0.0;
      mySampleT[static_cast<size_t>(j)] = aT;
      myBasis.D1(aT, aV0, aV1);
      for (int k = 0; k < aNbB; ++k)
      {
        mySampleB0[static_cast<size_t>(j) * aNbB + k] = aV0(k);
        mySampleB1[static_cast<size_t>(j) * aNbB + k] = aV1(k);
      }
    }
    // Cubic Hermite weights at the inner points of a gap.
    for (int q = 0; q < THE_NB_INNER; ++q)
    {
      const double s  = (q + 1.0) / (THE_NB_INNER + 1.0);
      const double s2 = s * s, s3 = s2 * s;
      myInner[q][0]   = 2.0 * s3 - 3.0 * s2 + 1.0;
      myInner[q][1]   = s3 - 2.0 * s2 + s;
      myInner[q][2]   = -2.0 * s3 + 3.0 * s2;
      myInner[q][3]   = s3 - s2;
    }

    myValue.resize(static_cast<size_t>(myDim));
    myE.resize(static_cast<size_t>(aNbPts) * myDim);
    myEP.resize(static_cast<size_t>(aNbPts) * myDim);
  }

  const PLib_HermitJacobi& Basis() const { return myBasis; }

  // The derivatives 0..n at theU, the evaluator working on [theA, theB].
  bool EvalNode(const double theU, const double theA, const double theB, Node& theNode)
  {
    theNode.myU = theU;
    theNode.myDerivs.resize(static_cast<size_t>(myN + 1) * myDim);
    for (int r = 0; r <= myN; ++r)
      if (!call(theA, theB, theU, r, &theNode.myDerivs[static_cast<size_t>(r) * myDim]))
        return false;
    return true;
  }

  // Approximates the function on thePiece between the nodes theStart and
  // theEnd; false when an evaluation failed.
  bool Approximate(Piece& thePiece, const Node& theStart, const Node& theEnd)
  {
    const double aA = thePiece.myA, aB = thePiece.myB;
    const double aH = 0.5 * (aB - aA), aMid = 0.5 * (aA + aB);
    const int    aNbB = myW + 1, aNbH = 2 * myN + 2, aNbPts = myNbS + 1;
    std::vector<double>& aC = thePiece.myCoeffs;
    aC.assign(static_cast<size_t>(aNbB) * myDim, 0.0);

    // Hermite part: the derivatives in t = (u - mid) / h are h^r times those in u.
    double aHr = 1.0;
    for (int r = 0; r <= myN; ++r)
    {
      for (int d = 0; d < myDim; ++d)
      {
        aC[static_cast<size_t>(r) * myDim + d] = theStart.myDerivs[static_cast<size_t>(r) * myDim + d] * aHr;
        aC[static_cast<size_t>(myN + 1 + r) * myDim + d] = theEnd.myDerivs[static_cast<size_t>(r) * myDim + d] * aHr;
      }
      aHr *= aH;
    }

    // Jacobi part: projection of the rest on the orthonormal functions.
    for (int g = 0; g < myNbG; ++g)
    {
      if (!call(aA, aB, aMid + aH * myGaussT[static_cast<size_t>(g)], 0, myValue.data()))
        return false;
      const double* aBg = &myGaussB[static_cast<size_t>(g) * aNbB];
      for (int d = 0; d < myDim; ++d)
      {
        double aRest = myValue[static_cast<size_t>(d)];
        for (int k = 0; k < aNbH; ++k)
          aRest -= aC[static_cast<size_t>(k) * myDim + d] * aBg[k];
        const double aWR = myGaussW[static_cast<size_t>(g)] * aRest;
        for (int k = aNbH; k < aNbB; ++k)
          aC[static_cast<size_t>(k) * myDim + d] += aWR * aBg[k];
      }
    }

    // The function at the samples, and the errors of the full degree there
    // (derivatives in t).
    thePiece.myValues.resize(static_cast<size_t>(aNbPts) * myDim);
    thePiece.myDerivs.resize(static_cast<size_t>(aNbPts) * myDim);
    for (int j = 0; j < aNbPts; ++j)
    {
      const double aU = SampleParameter(thePiece, j);
      double*      aF = &thePiece.myValues[static_cast<size_t>(j) * myDim];
      double*      aP = &thePiece.myDerivs[static_cast<size_t>(j) * myDim];
      if (!call(aA, aB, aU, 0, aF) || !call(aA, aB, aU, 1, aP))
        return false;
      const double* aB0 = &mySampleB0[static_cast<size_t>(j) * aNbB];
      const double* aB1 = &mySampleB1[static_cast<size_t>(j) * aNbB];
      for (int d = 0; d < myDim; ++d)
      {
        double aV = aF[d], aD = aP[d] * aH;
        for (int k = 0; k < aNbB; ++k)
        {
          aV -= aC[static_cast<size_t>(k) * myDim + d] * aB0[k];
          aD -= aC[static_cast<size_t>(k) * myDim + d] * aB1[k];
        }
        myE[static_cast<size_t>(j) * myDim + d]  = aV;
        myEP[static_cast<size_t>(j) * myDim + d] = aD;
      }
    }
    thePiece.myScale.assign(mySpaces.size(), 0.0);
    for (size_t s = 0; s < mySpaces.size(); ++s)
      for (int j = 0; j < aNbPts; ++j)
        thePiece.myScale[s] =
          std::max(thePiece.myScale[s], norm(&thePiece.myValues[static_cast<size_t>(j) * myDim], mySpaces[s]));

    // Full degree, then lower while the tolerances hold.
    thePiece.myDegree = myW;
    if (measure(aH, thePiece.myScale, thePiece.myDerivs, thePiece.myErrors))
    {
      for (int aDeg = myW - 1; aDeg >= aNbH - 1; --aDeg)
      {
        // Drop coefficient aDeg + 1 from the errors.
        const int k = aDeg + 1;
        for (int j = 0; j < aNbPts; ++j)
          for (int d = 0; d < myDim; ++d)
          {
            const double aCk = aC[static_cast<size_t>(k) * myDim + d];
            myE[static_cast<size_t>(j) * myDim + d] += aCk * mySampleB0[static_cast<size_t>(j) * aNbB + k];
            myEP[static_cast<size_t>(j) * myDim + d] += aCk * mySampleB1[static_cast<size_t>(j) * aNbB + k];
          }
        if (!measure(aH, thePiece.myScale, thePiece.myDerivs, myTrial))
          break;
        std::swap(thePiece.myErrors, myTrial);
        thePiece.myDegree = aDeg;
      }
      for (int k = thePiece.myDegree + 1; k < aNbB; ++k)
        for (int d = 0; d < myDim; ++d)
          aC[static_cast<size_t>(k) * myDim + d] = 0.0;
    }
    return true;
  }

  // Errors of the B-spline, whose components are theComps, on thePiece,
  // which is the span starting at knot theSpan.
  void Verify(const Piece& thePiece, const int theSpan, const int theDegree,
              const std::vector<TColStd_Array1OfReal>& theComps, const TColStd_Array1OfReal& theKnots,
              const TColStd_Array1OfInteger& theMults, Errors& theErrors)
  {
    const double aH = 0.5 * (thePiece.myB - thePiece.myA);
    for (int j = 0; j <= myNbS; ++j)
    {
      const double aU = SampleParameter(thePiece, j);
      for (int d = 0; d < myDim; ++d)
      {
        Standard_Real aV = 0.0, aD = 0.0;
        BSplCLib::D1(aU, theSpan, theDegree, Standard_False, theComps[static_cast<size_t>(d)], BSplCLib::NoWeights(),
                     theKnots, &theMults, aV, aD);
        const size_t i = static_cast<size_t>(j) * myDim + d;
        myE[i]         = thePiece.myValues[i] - aV;
        myEP[i]        = (thePiece.myDerivs[i] - aD) * aH;
      }
    }
    measure(aH, thePiece.myScale, thePiece.myDerivs, theErrors);
  }

private:
  double SampleParameter(const Piece& thePiece, const int theJ) const
  {
    if (theJ == 0)
      return thePiece.myA;
    if (theJ == myNbS)
      return thePiece.myB;
    const double aH = 0.5 * (thePiece.myB - thePiece.myA);
    return 0.5 * (thePiece.myA + thePiece.myB) + aH * mySampleT[static_cast<size_t>(theJ)];
  }

  bool call(const double theA, const double theB, const double theU, const int theOrder, double* theResult)
  {
    Standard_Integer aDim = myDim, anOrder = theOrder, anErr = 0;
    Standard_Real    aStartEnd[2] = {theA, theB};
    Standard_Real    aU           = theU;
    myFunc.Evaluate(&aDim, aStartEnd, &aU, &anOrder, theResult, &anErr);
    if (anErr != 0)
      return false;
    for (int d = 0; d < myDim; ++d)
      if (!std::isfinite(theResult[d]))
        return false;
    return true;
  }

  static double norm(const double* theV, const SubSpace& theSpace)
  {
    double aSq = 0.0;
    for (int d = 0; d < theSpace.myDim; ++d)
      aSq += theV[theSpace.myOffset + d] * theV[theSpace.myOffset + d];
    return std::sqrt(aSq);
  }

  // Errors of the current myE / myEP (t-derivatives) on a piece of half
  // length theH; true when every sub-space is within its tolerance.
  //
  // Between two samples the error is read on its cubic Hermite
  // interpolation.  A gap where the derivative of the function (theDerivs,
  // at the samples) changes much more than in both neighbouring gaps holds
  // a break of that derivative: there the error is bounded instead by the
  // larger end value plus the larger end slope times half the gap.
  bool measure(const double theH, const std::vector<double>& theScale, const std::vector<double>& theDerivs,
               Errors& theErrors)
  {
    const size_t aNbSp = mySpaces.size();
    theErrors.myMax.resize(aNbSp);
    theErrors.myMean.resize(aNbSp);
    theErrors.myWorst = 0.0;
    myTurn.resize(static_cast<size_t>(myNbS));
    bool anOk = true;
    for (size_t s = 0; s < aNbSp; ++s)
    {
      const SubSpace& aSp    = mySpaces[s];
      double          aFloor = 0.0;
      for (int j = 0; j <= myNbS; ++j)
        aFloor = std::max(aFloor, norm(&theDerivs[static_cast<size_t>(j) * myDim], aSp));
      aFloor *= THE_NOISE;
      for (int j = 0; j < myNbS; ++j)
      {
        const double* aD0 = &theDerivs[static_cast<size_t>(j) * myDim + aSp.myOffset];
        double        aSq = 0.0;
        for (int d = 0; d < aSp.myDim; ++d)
          aSq += (aD0[myDim + d] - aD0[d]) * (aD0[myDim + d] - aD0[d]);
        myTurn[static_cast<size_t>(j)] = std::max(
          aFloor, std::sqrt(aSq) / (mySampleT[static_cast<size_t>(j) + 1] - mySampleT[static_cast<size_t>(j)]));
      }
      double aMax  = norm(&myE[0], aSp);
      double aSum  = 0.0;
      double aPrev = aMax;
      for (int j = 0; j < myNbS; ++j)
      {
        const double* aE0   = &myE[static_cast<size_t>(j) * myDim + aSp.myOffset];
        const double* aE1   = aE0 + myDim;
        const double* aP0   = &myEP[static_cast<size_t>(j) * myDim + aSp.myOffset];
        const double* aP1   = aP0 + myDim;
        const double  aGap  = mySampleT[static_cast<size_t>(j) + 1] - mySampleT[static_cast<size_t>(j)];
        const double  aNext = norm(&myE[static_cast<size_t>(j + 1) * myDim], aSp);
        double        aIn   = 0.5 * (aPrev + aNext);
        aMax                = std::max(aMax, aNext);
        for (int q = 0; q < THE_NB_INNER; ++q)
        {
          double aSq = 0.0;
          for (int d = 0; d < aSp.myDim; ++d)
          {
            const double aV = myInner[q][0] * aE0[d] + myInner[q][1] * aGap * aP0[d] + myInner[q][2] * aE1[d]
                              + myInner[q][3] * aGap * aP1[d];
            aSq += aV * aV;
          }
          const double aN = std::sqrt(aSq);
          aMax            = std::max(aMax, aN);
          aIn += aN;
        }
        const double aNeighbour = std::max(j > 0 ? myTurn[static_cast<size_t>(j) - 1] : 0.0,
                                           j + 1 < myNbS ? myTurn[static_cast<size_t>(j) + 1] : 0.0);
        if (myTurn[static_cast<size_t>(j)] > THE_BREAK * aNeighbour)
        {
          double aSq0 = 0.0, aSq1 = 0.0;
          for (int d = 0; d < aSp.myDim; ++d)
          {
            aSq0 += aP0[d] * aP0[d];
            aSq1 += aP1[d] * aP1[d];
          }
          const double aSlope = std::sqrt(std::max(aSq0, aSq1));
          aMax                = std::max(aMax, std::max(aPrev, aNext) + 0.5 * aGap * aSlope);
        }
        aSum += aIn * aGap / (THE_NB_INNER + 1.0);
        aPrev = aNext;
      }
      const double aBound = THE_SAFETY * aMax + THE_ROUNDING * theScale[s];
      theErrors.myMax[s]  = aBound;
      theErrors.myMean[s] = aSum * theH;
      double aRatio       = 0.0;
      if (aBound > aSp.myTol)
      {
        anOk   = false;
        aRatio = aSp.myTol > 0.0 ? aBound / aSp.myTol : std::numeric_limits<double>::max();
      }
      else if (aSp.myTol > 0.0)
        aRatio = aBound / aSp.myTol;
      theErrors.myWorst = std::max(theErrors.myWorst, aRatio);
    }
    return anOk;
  }

  const std::vector<SubSpace>& mySpaces;
  int                          myDim;
  int                          myW;
  int                          myN   = 0;
  int                          myNbG = 0; // Gauss points
  int                          myNbS = 0; // gaps between samples
  PLib_HermitJacobi            myBasis;
  AdvApprox_EvaluatorFunction& myFunc;

  std::vector<double> myGaussT, myGaussW, myGaussB;
  std::vector<double> mySampleT, mySampleB0, mySampleB1;
  double              myInner[THE_NB_INNER][4];

  // Work data.
  std::vector<double> myValue, myE, myEP, myTurn;
  Errors              myTrial;
};

} // namespace

//=================================================================================================
AdvApprox_ApproxAFunction::AdvApprox_ApproxAFunction(const Standard_Integer               theNum1DSS,
                                                     const Standard_Integer               theNum2DSS,
                                                     const Standard_Integer               theNum3DSS,
                                                     const Handle(TColStd_HArray1OfReal)& theOneDTol,
                                                     const Handle(TColStd_HArray1OfReal)& theTwoDTol,
                                                     const Handle(TColStd_HArray1OfReal)& theThreeDTol,
                                                     const Standard_Real                  theFirst,
                                                     const Standard_Real                  theLast,
                                                     const GeomAbs_Shape                  theContinuity,
                                                     const Standard_Integer               theMaxDeg,
                                                     const Standard_Integer               theMaxSeg,
                                                     const AdvApprox_EvaluatorFunction&   theFunc)
    : myNumSubSpaces{theNum1DSS, theNum2DSS, theNum3DSS},
      my1DTolerances(theOneDTol),
      my2DTolerances(theTwoDTol),
      my3DTolerances(theThreeDTol),
      myFirst(theFirst),
      myLast(theLast),
      myContinuity(theContinuity),
      myMaxDegree(theMaxDeg),
      myMaxSegments(theMaxSeg),
      myDone(Standard_False),
      myHasResult(Standard_False),
      myDegree(0),
      myNbPoles(0)
{
  const AdvApprox_DichoCutting aCut;
  init(theFunc, aCut);
}

AdvApprox_ApproxAFunction::AdvApprox_ApproxAFunction(const Standard_Integer               theNum1DSS,
                                                     const Standard_Integer               theNum2DSS,
                                                     const Standard_Integer               theNum3DSS,
                                                     const Handle(TColStd_HArray1OfReal)& theOneDTol,
                                                     const Handle(TColStd_HArray1OfReal)& theTwoDTol,
                                                     const Handle(TColStd_HArray1OfReal)& theThreeDTol,
                                                     const Standard_Real                  theFirst,
                                                     const Standard_Real                  theLast,
                                                     const GeomAbs_Shape                  theContinuity,
                                                     const Standard_Integer               theMaxDeg,
                                                     const Standard_Integer               theMaxSeg,
                                                     const AdvApprox_EvaluatorFunction&   theFunc,
                                                     const AdvApprox_Cutting&             theCutTool)
    : myNumSubSpaces{theNum1DSS, theNum2DSS, theNum3DSS},
      my1DTolerances(theOneDTol),
      my2DTolerances(theTwoDTol),
      my3DTolerances(theThreeDTol),
      myFirst(theFirst),
      myLast(theLast),
      myContinuity(theContinuity),
      myMaxDegree(theMaxDeg),
      myMaxSegments(theMaxSeg),
      myDone(Standard_False),
      myHasResult(Standard_False),
      myDegree(0),
      myNbPoles(0)
{
  init(theFunc, theCutTool);
}

//=================================================================================================

void AdvApprox_ApproxAFunction::init(const AdvApprox_EvaluatorFunction& theFunc, const AdvApprox_Cutting& theCutTool)
{
  // Arguments.
  const Handle(TColStd_HArray1OfReal)* aTols[3] = {&my1DTolerances, &my2DTolerances, &my3DTolerances};
  std::vector<SubSpace>                aSpaces;
  int                                  aDim = 0;
  for (int k = 0; k < 3; ++k)
  {
    const int aNb = myNumSubSpaces[k];
    if (aNb < 0)
      Standard_ConstructionError::Raise("AdvApprox_ApproxAFunction : negative number of sub-spaces");
    if (aNb == 0)
      continue;
    const Handle(TColStd_HArray1OfReal)& aTol = *aTols[k];
    if (aTol.IsNull() || aTol->Length() < aNb)
      Standard_ConstructionError::Raise("AdvApprox_ApproxAFunction : missing tolerances");
    for (int i = 0; i < aNb; ++i)
    {
      const double aT = aTol->Value(aTol->Lower() + i);
      if (!(aT >= 0.0))
        Standard_ConstructionError::Raise("AdvApprox_ApproxAFunction : negative tolerance");
      aSpaces.push_back(SubSpace{aDim, k + 1, aT});
      aDim += k + 1;
    }
  }
  if (aDim == 0)
    Standard_ConstructionError::Raise("AdvApprox_ApproxAFunction : no sub-space");
  if (!(myFirst < myLast))
    Standard_ConstructionError::Raise("AdvApprox_ApproxAFunction : First >= Last");

  const int aContinuity = myContinuity < GeomAbs_C0 ? static_cast<int>(GeomAbs_C0) : static_cast<int>(myContinuity);
  const int anOrder     = PLib::NivConstr(aContinuity);
  int       aW          = myMaxDegree < 2 * anOrder + 1 ? 2 * anOrder + 1 : myMaxDegree;
  if (aW > BSplCLib::MaxDegree())
    aW = BSplCLib::MaxDegree();
  const int aMaxSeg = myMaxSegments < 1 ? 1 : myMaxSegments;

  // The evaluator may change its own state while it is asked for values.
  AdvApprox_EvaluatorFunction& aFunc = const_cast<AdvApprox_EvaluatorFunction&>(theFunc);
  Worker                       aWorker(aSpaces, aDim, aContinuity, aW, aFunc);

  // Pieces, in increasing order, and the nodes where they meet.
  std::vector<Node>  aNodes(2);
  std::vector<Piece> aPieces(1);
  if (!aWorker.EvalNode(myFirst, myFirst, myLast, aNodes[0]) || !aWorker.EvalNode(myLast, myFirst, myLast, aNodes[1]))
    return;
  aPieces[0].myA     = myFirst;
  aPieces[0].myB     = myLast;
  aPieces[0].myNodeA = 0;
  aPieces[0].myNodeB = 1;
  if (!aWorker.Approximate(aPieces[0], aNodes[0], aNodes[1]))
    return;

  // The B-spline of the current pieces, and its errors piece by piece.
  Handle(TColStd_HArray2OfReal)    aPoles;
  Handle(TColStd_HArray1OfReal)    aKnots;
  Handle(TColStd_HArray1OfInteger) aMults;
  int                              aDegree = 0;
  std::vector<Errors>              aFinal;

  for (bool aFirstRound = true;; aFirstRound = false)
  {
    // Cut the worst piece out of tolerance while the budget and the tool allow.
    int aNbCuts = 0;
    while (static_cast<int>(aPieces.size()) < aMaxSeg)
    {
      int    aWorst = -1;
      double aRatio = 1.0;
      for (size_t i = 0; i < aPieces.size(); ++i)
        if (aPieces[i].myCuttable && aPieces[i].myErrors.myWorst > aRatio)
        {
          aRatio = aPieces[i].myErrors.myWorst;
          aWorst = static_cast<int>(i);
        }
      if (aWorst < 0)
        break;
      Piece&        aPiece = aPieces[static_cast<size_t>(aWorst)];
      Standard_Real aCut   = 0.5 * (aPiece.myA + aPiece.myB);
      if (!theCutTool.Value(aPiece.myA, aPiece.myB, aCut) || !(aCut > aPiece.myA && aCut < aPiece.myB))
      {
        aPiece.myCuttable = false;
        continue;
      }
      Piece aLeft, aRight;
      aLeft.myA      = aPiece.myA;
      aLeft.myB      = aCut;
      aLeft.myNodeA  = aPiece.myNodeA;
      aLeft.myNodeB  = static_cast<int>(aNodes.size());
      aRight.myA     = aCut;
      aRight.myB     = aPiece.myB;
      aRight.myNodeA = aLeft.myNodeB;
      aRight.myNodeB = aPiece.myNodeB;
      aNodes.emplace_back();
      if (!aWorker.EvalNode(aCut, aLeft.myA, aLeft.myB, aNodes.back())
          || !aWorker.Approximate(aLeft, aNodes[static_cast<size_t>(aLeft.myNodeA)], aNodes.back())
          || !aWorker.Approximate(aRight, aNodes.back(), aNodes[static_cast<size_t>(aRight.myNodeB)]))
        return;
      aPieces[static_cast<size_t>(aWorst)] = std::move(aLeft);
      aPieces.insert(aPieces.begin() + aWorst + 1, std::move(aRight));
      ++aNbCuts;
    }
    if (!aFirstRound && aNbCuts == 0)
      break; // nothing changed since the last conversion

    // Power coefficients of the pieces on [-1, 1], joined into one B-spline.
    const int               aNbPieces = static_cast<int>(aPieces.size());
    const int               aStride   = (aW + 1) * aDim;
    TColStd_Array1OfInteger aNbCoeff(1, aNbPieces);
    TColStd_Array1OfReal    aCoeffs(1, aNbPieces * aStride);
    TColStd_Array2OfReal    aPolyIntervals(1, aNbPieces, 1, 2);
    TColStd_Array1OfReal    aTrueIntervals(1, aNbPieces + 1);
    aCoeffs.Init(0.0);
    for (int i = 0; i < aNbPieces; ++i)
    {
      const Piece& aPiece = aPieces[static_cast<size_t>(i)];
      const int    aLen   = (aPiece.myDegree + 1) * aDim;
      aNbCoeff(i + 1)     = aPiece.myDegree + 1;
      const TColStd_Array1OfReal aIn(aPiece.myCoeffs[0], 0, aLen - 1);
      TColStd_Array1OfReal       anOut(aCoeffs(1 + i * aStride), 0, aLen - 1);
      aWorker.Basis().ToCoefficients(aDim, aPiece.myDegree, aIn, anOut);
      aPolyIntervals(i + 1, 1) = -1.0;
      aPolyIntervals(i + 1, 2) = 1.0;
      aTrueIntervals(i + 1)    = aPiece.myA;
    }
    aTrueIntervals(aNbPieces + 1) = myLast;
    Convert_CompPolynomialToPoles aConv(aNbPieces, anOrder, aDim, aW, aNbCoeff, aCoeffs, aPolyIntervals,
                                        aTrueIntervals);
    if (!aConv.IsDone())
      return;
    aConv.Poles(aPoles);
    aConv.Knots(aKnots);
    aConv.Multiplicities(aMults);
    aDegree = aConv.Degree();

    // The errors reported are those of the B-spline itself.
    const int                         aNbPoles = aPoles->ColLength();
    std::vector<TColStd_Array1OfReal> aComps;
    aComps.reserve(static_cast<size_t>(aDim));
    for (int d = 0; d < aDim; ++d)
    {
      aComps.emplace_back(1, aNbPoles);
      for (int j = 1; j <= aNbPoles; ++j)
        aComps.back()(j) = aPoles->Value(aPoles->LowerRow() + j - 1, aPoles->LowerCol() + d);
    }
    aFinal.resize(aPieces.size());
    bool aWorse = false;
    for (int i = 0; i < aNbPieces; ++i)
    {
      Piece&  aPiece  = aPieces[static_cast<size_t>(i)];
      Errors& anError = aFinal[static_cast<size_t>(i)];
      aWorker.Verify(aPiece, aKnots->Lower() + i, aDegree, aComps, aKnots->Array1(), aMults->Array1(), anError);
      if (anError.myWorst > 1.0 && aPiece.myErrors.myWorst <= 1.0)
      {
        // Lost in the conversion: a shorter piece may keep a lower degree.
        aPiece.myErrors.myWorst = anError.myWorst;
        aWorse                  = true;
      }
    }
    if (!aWorse)
      break;
  }

  // Results.
  myKnots                = aKnots;
  myMults                = aMults;
  myDegree               = aDegree;
  myNbPoles              = aPoles->ColLength();
  const int aLowRow      = aPoles->LowerRow();
  const int aLowCol      = aPoles->LowerCol();
  auto      aComp        = [&](const int thePole, const int theComp) {
    return aPoles->Value(aLowRow + thePole - 1, aLowCol + theComp);
  };
  size_t aSp = 0;
  if (myNumSubSpaces[0] > 0)
  {
    my1DPoles = new TColStd_HArray2OfReal(1, myNbPoles, 1, myNumSubSpaces[0]);
    for (int k = 1; k <= myNumSubSpaces[0]; ++k, ++aSp)
      for (int j = 1; j <= myNbPoles; ++j)
        my1DPoles->SetValue(j, k, aComp(j, aSpaces[aSp].myOffset));
  }
  if (myNumSubSpaces[1] > 0)
  {
    my2DPoles = new TColgp_HArray2OfPnt2d(1, myNbPoles, 1, myNumSubSpaces[1]);
    for (int k = 1; k <= myNumSubSpaces[1]; ++k, ++aSp)
    {
      const int anOff = aSpaces[aSp].myOffset;
      for (int j = 1; j <= myNbPoles; ++j)
        my2DPoles->SetValue(j, k, gp_Pnt2d(aComp(j, anOff), aComp(j, anOff + 1)));
    }
  }
  if (myNumSubSpaces[2] > 0)
  {
    my3DPoles = new TColgp_HArray2OfPnt(1, myNbPoles, 1, myNumSubSpaces[2]);
    for (int k = 1; k <= myNumSubSpaces[2]; ++k, ++aSp)
    {
      const int anOff = aSpaces[aSp].myOffset;
      for (int j = 1; j <= myNbPoles; ++j)
        my3DPoles->SetValue(j, k, gp_Pnt(aComp(j, anOff), aComp(j, anOff + 1), aComp(j, anOff + 2)));
    }
  }

  bool anAllOk = true;
  for (const Errors& anError : aFinal)
    anAllOk = anAllOk && anError.myWorst <= 1.0;
  aSp                 = 0;
  const double aRange = myLast - myFirst;
  for (int k = 0; k < 3; ++k)
  {
    if (myNumSubSpaces[k] == 0)
      continue;
    myMaxErrors[k]     = new TColStd_HArray1OfReal(1, myNumSubSpaces[k], 0.0);
    myAverageErrors[k] = new TColStd_HArray1OfReal(1, myNumSubSpaces[k], 0.0);
    for (int i = 1; i <= myNumSubSpaces[k]; ++i, ++aSp)
    {
      double aMax = 0.0, aSum = 0.0;
      for (const Errors& anError : aFinal)
      {
        aMax = std::max(aMax, anError.myMax[aSp]);
        aSum += anError.myMean[aSp];
      }
      myMaxErrors[k]->SetValue(i, aMax);
      myAverageErrors[k]->SetValue(i, aSum / aRange);
    }
  }
  myHasResult = Standard_True;
  myDone      = anAllOk;
}

//=================================================================================================

Standard_Integer AdvApprox_ApproxAFunction::NumSubSpaces(const Standard_Integer theDimension) const
{
  if (theDimension < 1 || theDimension > 3)
    Standard_OutOfRange::Raise("AdvApprox_ApproxAFunction::NumSubSpaces");
  return myNumSubSpaces[theDimension - 1];
}

Standard_Integer AdvApprox_ApproxAFunction::NbKnots() const
{
  return myHasResult ? myKnots->Length() : 0;
}

void AdvApprox_ApproxAFunction::checkResult() const
{
  if (!myHasResult)
    StdFail_NotDone::Raise("AdvApprox_ApproxAFunction : no result");
}

void AdvApprox_ApproxAFunction::checkIndex(const Standard_Integer theDimension, const Standard_Integer theIndex) const
{
  if (theDimension < 1 || theDimension > 3 || theIndex < 1 || theIndex > myNumSubSpaces[theDimension - 1])
    Standard_OutOfRange::Raise("AdvApprox_ApproxAFunction : sub-space index");
}

Handle(TColStd_HArray1OfReal) AdvApprox_ApproxAFunction::Knots() const
{
  checkResult();
  return myKnots;
}

Handle(TColStd_HArray1OfInteger) AdvApprox_ApproxAFunction::Multiplicities() const
{
  checkResult();
  return myMults;
}

Handle(TColStd_HArray2OfReal) AdvApprox_ApproxAFunction::Poles1d() const
{
  checkResult();
  return my1DPoles;
}

Handle(TColgp_HArray2OfPnt) AdvApprox_ApproxAFunction::Poles() const
{
  checkResult();
  return my3DPoles;
}

void AdvApprox_ApproxAFunction::Poles1d(const Standard_Integer theIndex, TColStd_Array1OfReal& thePoles) const
{
  checkIndex(1, theIndex);
  checkResult();
  const int aNb = my1DPoles->ColLength();
  if (thePoles.Length() != aNb)
    Standard_DimensionMismatch::Raise("AdvApprox_ApproxAFunction::Poles1d");
  for (int j = 1; j <= aNb; ++j)
    thePoles(thePoles.Lower() + j - 1) = my1DPoles->Value(j, theIndex);
}

void AdvApprox_ApproxAFunction::Poles2d(const Standard_Integer theIndex, TColgp_Array1OfPnt2d& thePoles) const
{
  checkIndex(2, theIndex);
  checkResult();
  const int aNb = my2DPoles->ColLength();
  if (thePoles.Length() != aNb)
    Standard_DimensionMismatch::Raise("AdvApprox_ApproxAFunction::Poles2d");
  for (int j = 1; j <= aNb; ++j)
    thePoles(thePoles.Lower() + j - 1) = my2DPoles->Value(j, theIndex);
}

void AdvApprox_ApproxAFunction::Poles(const Standard_Integer theIndex, TColgp_Array1OfPnt& thePoles) const
{
  checkIndex(3, theIndex);
  checkResult();
  const int aNb = my3DPoles->ColLength();
  if (thePoles.Length() != aNb)
    Standard_DimensionMismatch::Raise("AdvApprox_ApproxAFunction::Poles");
  for (int j = 1; j <= aNb; ++j)
    thePoles(thePoles.Lower() + j - 1) = my3DPoles->Value(j, theIndex);
}

Standard_Real AdvApprox_ApproxAFunction::MaxError(const Standard_Integer theDimension,
                                                  const Standard_Integer theIndex) const
{
  checkIndex(theDimension, theIndex);
  return myHasResult ? myMaxErrors[theDimension - 1]->Value(theIndex) : 0.0;
}

Standard_Real AdvApprox_ApproxAFunction::AverageError(const Standard_Integer theDimension,
                                                      const Standard_Integer theIndex) const
{
  checkIndex(theDimension, theIndex);
  return myHasResult ? myAverageErrors[theDimension - 1]->Value(theIndex) : 0.0;
}
