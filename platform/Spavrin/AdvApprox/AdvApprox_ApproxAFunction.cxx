#include <AdvApprox_ApproxAFunction.hxx>

#include <AdvApprox_Cutting.hxx>
#include <AdvApprox_DichoCutting.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <BSplCLib.hxx>
#include <Convert_CompPolynomialToPoles.hxx>
#include <PLib.hxx>
#include <PLib_HermitJacobi.hxx>
#include <PLib_JacobiPolynomial.hxx>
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
#include <memory>
#include <mutex>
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
// The highest work degree of the approximation.
constexpr int THE_MAX_WORK_DEGREE = BSplCLib::MaxDegree();

struct SubSpace
{
  int    myOffset; // first component in a value of the whole function
  int    myDim;
  double myTol;
};

// A parameter where pieces end: the derivatives of orders 0..max(n, 1) of
// the function there (with respect to the parameter), shared by the two
// pieces that meet at it: orders up to n give their Hermite coefficients,
// orders 0 and 1 their end samples.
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
  std::vector<double> myCoeffs; // Hermite-Jacobi coefficients in t on [-1, 1], (W + 1) x dim
  std::vector<double> myValues; // the function at the samples
  std::vector<double> myDerivs; // its first derivatives there (in the parameter)
  std::vector<double> myScale;  // per sub-space: the largest value
  std::vector<double> myTurn;   // per sub-space and gap between samples: see Worker::turns
  // The largest ratio of the polynomial's error bound to a tolerance; a
  // piece that is not sampled is out of tolerance at a Gauss point or at the
  // sampled values, and this is the ratio found there.
  double myWorst     = 0.0;
  bool   mySampled   = false;
  bool   myCuttable  = true;
};

// The tables of the basis of one work degree and constraint order at the
// Gauss points and at the sample points; they depend on nothing else, are
// made once and serve every approximation.
struct BasisTables
{
  BasisTables(const int theW, const int theN)
      : myBasis(theW, theN == 0 ? GeomAbs_C0 : (theN == 1 ? GeomAbs_C1 : GeomAbs_C2)), myJacobi(theW, theN)
  {
    myNbG          = theW + 1;
    // The error of degree W oscillates about W + 1 times over the piece:
    // two gaps between two of its roots, read on the cubic Hermite
    // interpolation of values and slopes, find its peaks within a few
    // percent, well inside the safety factor.
    myNbS          = 2 * (theW + 1);
    const int aNbB = theW + 1;

    TColStd_Array1OfReal aV0(0, theW), aV1(0, theW);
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
    // The Bernstein functions of each degree p from 1 to W on [-1, 1] at the
    // samples, and their t-derivatives: from those of degree p - 1,
    // B(p, i) = s B(p - 1, i - 1) + (1 - s) B(p - 1, i), with s = (t + 1) / 2,
    // and B(p, i)' = p / 2 (B(p - 1, i - 1) - B(p - 1, i)).
    myBern0.resize(static_cast<size_t>(theW) + 1);
    myBern1.resize(static_cast<size_t>(theW) + 1);
    std::vector<double> aLow(static_cast<size_t>(theW) + 1), aCur(aLow.size());
    for (int p = 1; p <= theW; ++p)
    {
      std::vector<double>& aB0 = myBern0[static_cast<size_t>(p)];
      std::vector<double>& aB1 = myBern1[static_cast<size_t>(p)];
      aB0.resize(static_cast<size_t>(aNbPts) * (p + 1));
      aB1.resize(aB0.size());
      for (int j = 0; j < aNbPts; ++j)
      {
        const double s = 0.5 * (mySampleT[static_cast<size_t>(j)] + 1.0), r = 1.0 - s;
        std::fill(aLow.begin(), aLow.end(), 0.0);
        aLow[0] = 1.0;
        for (int m = 1; m < p; ++m)
        {
          for (int i = 0; i <= m; ++i)
            aCur[static_cast<size_t>(i)] =
              (i > 0 ? s * aLow[static_cast<size_t>(i) - 1] : 0.0) + (i < m ? r * aLow[static_cast<size_t>(i)] : 0.0);
          std::copy_n(aCur.begin(), m + 1, aLow.begin());
        }
        for (int i = 0; i <= p; ++i)
        {
          const double aLeft  = i > 0 ? aLow[static_cast<size_t>(i) - 1] : 0.0;
          const double aRight = i < p ? aLow[static_cast<size_t>(i)] : 0.0;
          aB0[static_cast<size_t>(j) * (p + 1) + i] = s * aLeft + r * aRight;
          aB1[static_cast<size_t>(j) * (p + 1) + i] = 0.5 * p * (aLeft - aRight);
        }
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
  }

  PLib_HermitJacobi     myBasis;
  PLib_JacobiPolynomial myJacobi; // the bounds of the interior functions
  int                   myNbG = 0; // Gauss points
  int                   myNbS = 0; // gaps between samples
  std::vector<double>   myGaussT, myGaussW, myGaussB;
  std::vector<double>   mySampleT, mySampleB0, mySampleB1;
  // Per degree p: (p + 1) Bernstein functions at each sample, for the
  // errors of the B-spline.
  std::vector<std::vector<double>> myBern0, myBern1;
  double                           myInner[THE_NB_INNER][4];
};

// The tables of work degree theW and constraint order theN, made on first use.
const BasisTables& tablesFor(const int theW, const int theN)
{
  static std::once_flag                     THE_ONCE[3][THE_MAX_WORK_DEGREE + 1];
  static std::unique_ptr<const BasisTables> THE_TABLES[3][THE_MAX_WORK_DEGREE + 1];
  std::call_once(THE_ONCE[theN][theW], [theW, theN] { THE_TABLES[theN][theW].reset(new BasisTables(theW, theN)); });
  return *THE_TABLES[theN][theW];
}

// Approximates the function on one piece after another.
class Worker
{
public:
  Worker(const std::vector<SubSpace>& theSpaces, const int theDim, const int theN, const int theW,
         AdvApprox_EvaluatorFunction& theFunc)
      : mySpaces(theSpaces), myDim(theDim), myW(theW), myN(theN), myT(tablesFor(theW, theN)), myFunc(theFunc)
  {
    const size_t aNbPts = static_cast<size_t>(myT.myNbS) + 1;
    myValue.resize(static_cast<size_t>(myT.myNbG) * myDim);
    myE.resize(aNbPts * myDim);
    myEP.resize(aNbPts * myDim);
    myEW.resize(aNbPts * myDim);
    myEPW.resize(aNbPts * myDim);
  }

  const PLib_HermitJacobi& Basis() const { return myT.myBasis; }

  // The derivatives 0..max(n, 1) at theU, the evaluator working on [theA, theB].
  bool EvalNode(const double theU, const double theA, const double theB, Node& theNode)
  {
    const int aTop = std::max(myN, 1);
    theNode.myU    = theU;
    theNode.myDerivs.resize(static_cast<size_t>(aTop + 1) * myDim);
    for (int r = 0; r <= aTop; ++r)
      if (!call(theA, theB, theU, r, &theNode.myDerivs[static_cast<size_t>(r) * myDim]))
        return false;
    return true;
  }

  // Approximates the function on thePiece between the nodes theStart and
  // theEnd; false when an evaluation failed.  A piece whose polynomial of
  // the full degree already misses a tolerance at a Gauss point is out of
  // tolerance whatever the samples say: it is left unsampled (to be cut, or
  // sampled in full by Sample when it has to stay).
  bool Approximate(Piece& thePiece, const Node& theStart, const Node& theEnd)
  {
    const double aA = thePiece.myA, aB = thePiece.myB;
    const double aH = 0.5 * (aB - aA), aMid = 0.5 * (aA + aB);
    const int    aNbB = myW + 1, aNbH = 2 * myN + 2, aNbG = myT.myNbG;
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
    for (int g = 0; g < aNbG; ++g)
    {
      double* aF = &myValue[static_cast<size_t>(g) * myDim];
      if (!call(aA, aB, aMid + aH * myT.myGaussT[static_cast<size_t>(g)], 0, aF))
        return false;
      const double* aBg = &myT.myGaussB[static_cast<size_t>(g) * aNbB];
      for (int d = 0; d < myDim; ++d)
      {
        double aRest = aF[d];
        for (int k = 0; k < aNbH; ++k)
          aRest -= aC[static_cast<size_t>(k) * myDim + d] * aBg[k];
        const double aWR = myT.myGaussW[static_cast<size_t>(g)] * aRest;
        for (int k = aNbH; k < aNbB; ++k)
          aC[static_cast<size_t>(k) * myDim + d] += aWR * aBg[k];
      }
    }

    // The error at the Gauss points: a true error of the polynomial.
    thePiece.myDegree  = myW;
    thePiece.mySampled = false;
    thePiece.myWorst   = 0.0;
    for (int g = 0; g < aNbG; ++g)
    {
      double*       aF  = &myValue[static_cast<size_t>(g) * myDim];
      const double* aBg = &myT.myGaussB[static_cast<size_t>(g) * aNbB];
      for (int d = 0; d < myDim; ++d)
        for (int k = 0; k < aNbB; ++k)
          aF[d] -= aC[static_cast<size_t>(k) * myDim + d] * aBg[k];
      for (const SubSpace& aSp : mySpaces)
        if (norm(aF, aSp) > aSp.myTol)
          thePiece.myWorst = std::max(thePiece.myWorst, ratio(norm(aF, aSp), aSp.myTol));
    }
    if (thePiece.myWorst > 1.0)
      return true;
    return Sample(thePiece, theStart, theEnd, true);
  }

  // Samples the function on thePiece, measures the error of its polynomial
  // and lowers its degree while the tolerances hold; false when an
  // evaluation failed.  The values come first: when theMayStop and their
  // errors alone put the error bound outside a tolerance, the piece is left
  // unsampled (out of tolerance, as the whole measure would find it) without
  // the derivatives.
  bool Sample(Piece& thePiece, const Node& theStart, const Node& theEnd, const bool theMayStop)
  {
    const double aA = thePiece.myA, aB = thePiece.myB;
    const double aH = 0.5 * (aB - aA);
    const int    aNbB = myW + 1, aNbH = 2 * myN + 2, aNbS = myT.myNbS, aNbPts = aNbS + 1;
    std::vector<double>& aC = thePiece.myCoeffs;

    // The function at the samples (the ends are the nodes), and the errors
    // of the full degree there (derivatives in t).
    thePiece.myValues.resize(static_cast<size_t>(aNbPts) * myDim);
    thePiece.myDerivs.resize(static_cast<size_t>(aNbPts) * myDim);
    for (int j = 0; j < aNbPts; ++j)
    {
      double* aF = &thePiece.myValues[static_cast<size_t>(j) * myDim];
      if (j == 0 || j == aNbS)
        std::copy_n((j == 0 ? theStart : theEnd).myDerivs.data(), myDim, aF);
      else if (!call(aA, aB, SampleParameter(thePiece, j), 0, aF))
        return false;
      const double* aB0 = &myT.mySampleB0[static_cast<size_t>(j) * aNbB];
      for (int d = 0; d < myDim; ++d)
      {
        double aV = aF[d];
        for (int k = 0; k < aNbB; ++k)
          aV -= aC[static_cast<size_t>(k) * myDim + d] * aB0[k];
        myEW[static_cast<size_t>(j) * myDim + d] = aV;
      }
    }
    thePiece.myScale.assign(mySpaces.size(), 0.0);
    for (size_t s = 0; s < mySpaces.size(); ++s)
      for (int j = 0; j < aNbPts; ++j)
        thePiece.myScale[s] =
          std::max(thePiece.myScale[s], norm(&thePiece.myValues[static_cast<size_t>(j) * myDim], mySpaces[s]));
    if (theMayStop)
    {
      double aWorst = 0.0;
      for (size_t s = 0; s < mySpaces.size(); ++s)
      {
        const SubSpace& aSp = mySpaces[s];
        double          aMax = 0.0;
        for (int j = 0; j < aNbPts; ++j)
          aMax = std::max(aMax, norm(&myEW[static_cast<size_t>(j) * myDim], aSp));
        const double aBound = THE_SAFETY * aMax + THE_ROUNDING * thePiece.myScale[s];
        if (aBound > aSp.myTol)
          aWorst = std::max(aWorst, ratio(aBound, aSp.myTol));
      }
      if (aWorst > 1.0)
      {
        thePiece.myWorst = aWorst;
        return true;
      }
    }
    for (int j = 0; j < aNbPts; ++j)
    {
      double* aP = &thePiece.myDerivs[static_cast<size_t>(j) * myDim];
      if (j == 0 || j == aNbS)
        std::copy_n((j == 0 ? theStart : theEnd).myDerivs.data() + myDim, myDim, aP);
      else if (!call(aA, aB, SampleParameter(thePiece, j), 1, aP))
        return false;
      const double* aB1 = &myT.mySampleB1[static_cast<size_t>(j) * aNbB];
      for (int d = 0; d < myDim; ++d)
      {
        double aD = aP[d] * aH;
        for (int k = 0; k < aNbB; ++k)
          aD -= aC[static_cast<size_t>(k) * myDim + d] * aB1[k];
        myEPW[static_cast<size_t>(j) * myDim + d] = aD;
      }
    }
    thePiece.mySampled = true;

    // Full degree.
    myE.swap(myEW);
    myEP.swap(myEPW);
    turns(thePiece);
    const bool anOk = measure(aH, thePiece, &myFull);
    myE.swap(myEW);
    myEP.swap(myEPW);
    thePiece.myWorst  = myFull.myWorst;
    thePiece.myDegree = myW;
    if (!anOk)
      return true;

    // The lowest degree within the tolerances, from below that of the
    // full-degree error bound plus the bounds of the dropped functions: that
    // degree is within them in most cases, the one below not.  From a degree
    // within the tolerances the degree is lowered while they hold, from one
    // outside them raised until they hold.
    int aStart = myW;
    {
      std::vector<double>& aTail = myTail;
      aTail.assign(mySpaces.size(), 0.0);
      for (int k = myW; k > aNbH - 1; --k)
      {
        bool anIn = true;
        for (size_t s = 0; s < mySpaces.size() && anIn; ++s)
        {
          const SubSpace& aSp = mySpaces[s];
          aTail[s] += norm(&aC[static_cast<size_t>(k) * myDim], aSp) * myT.myJacobi.MaxValue(k);
          anIn = myFull.myMax[s] + THE_SAFETY * aTail[s] <= aSp.myTol;
        }
        if (!anIn)
          break;
        aStart = k - 1;
      }
    }
    const int aLowest = aNbH - 1;
    int       aDeg    = myW;
    if (aStart == myW || within(thePiece, aStart))
    {
      aDeg = aStart;
      while (aDeg > aLowest && within(thePiece, aDeg - 1))
        --aDeg;
    }
    else
    {
      aDeg = aStart + 1;
      while (aDeg < myW && !within(thePiece, aDeg))
        ++aDeg;
    }
    thePiece.myDegree = aDeg;
    for (int k = aDeg + 1; k < aNbB; ++k)
      for (int d = 0; d < myDim; ++d)
        aC[static_cast<size_t>(k) * myDim + d] = 0.0;
    return true;
  }

  // Errors of the B-spline on thePiece, which is its span from flat knot
  // theFlat (0-based; the span's poles from theFlat - degree on), the
  // B-spline's poles being thePoles (theDim reals a pole).
  void Verify(const Piece& thePiece, const int theFlat, const int theDegree, const std::vector<double>& theFlatKnots,
              const double* thePoles, Errors& theErrors)
  {
    const int    aP = theDegree, aNbPts = myT.myNbS + 1;
    const double aH = 0.5 * (thePiece.myB - thePiece.myA);
    bezierOfSpan(theFlat, aP, theFlatKnots, thePoles);
    for (int j = 0; j < aNbPts; ++j)
    {
      const double* aB0 = &myT.myBern0[static_cast<size_t>(aP)][static_cast<size_t>(j) * (aP + 1)];
      const double* aB1 = &myT.myBern1[static_cast<size_t>(aP)][static_cast<size_t>(j) * (aP + 1)];
      for (int d = 0; d < myDim; ++d)
      {
        double aV = 0.0, aD = 0.0;
        for (int i = 0; i <= aP; ++i)
        {
          aV += aB0[i] * myBezier[static_cast<size_t>(i) * myDim + d];
          aD += aB1[i] * myBezier[static_cast<size_t>(i) * myDim + d];
        }
        const size_t k = static_cast<size_t>(j) * myDim + d;
        myE[k]         = thePiece.myValues[k] - aV;
        myEP[k]        = thePiece.myDerivs[k] * aH - aD;
      }
    }
    measure(aH, thePiece, &theErrors);
  }

  // The Bezier poles of a span and the Bernstein functions of its degree,
  // for Verify.
  void PrepareVerify(const int theDegree)
  {
    myBezier.resize(static_cast<size_t>(theDegree + 1) * myDim);
    myBlossom.resize(static_cast<size_t>(theDegree + 1) * myDim);
  }

private:
  // The Bezier poles of the span from flat knot theFlat into myBezier: pole
  // i is the blossom of the span's polynomial at (a x (p - i), b x i), read
  // on the de Boor triangle of its poles and local knots.
  void bezierOfSpan(const int theFlat, const int theP, const std::vector<double>& theFlatKnots, const double* thePoles)
  {
    const double* aL = &theFlatKnots[static_cast<size_t>(theFlat - theP + 1)]; // local knots, 2p of them
    const double  aA = theFlatKnots[static_cast<size_t>(theFlat)], aB = theFlatKnots[static_cast<size_t>(theFlat) + 1];
    if (aL[0] == aA && aL[2 * theP - 1] == aB)
    {
      // Knots of full multiplicity at both ends: the poles are the Bezier poles.
      std::copy_n(thePoles + static_cast<size_t>(theFlat - theP) * myDim, static_cast<size_t>(theP + 1) * myDim,
                  myBezier.data());
      return;
    }
    for (int i = 0; i <= theP; ++i)
    {
      std::copy_n(thePoles + static_cast<size_t>(theFlat - theP) * myDim, static_cast<size_t>(theP + 1) * myDim,
                  myBlossom.data());
      for (int r = 1; r <= theP; ++r)
      {
        const double aU = r <= theP - i ? aA : aB;
        for (int j = theP; j >= r; --j)
        {
          const double aLo = aL[j - 1], aHi = aL[j + theP - r];
          const double anAlpha = (aU - aLo) / (aHi - aLo);
          double*      aCur    = &myBlossom[static_cast<size_t>(j) * myDim];
          const double* aPrev  = aCur - myDim;
          for (int d = 0; d < myDim; ++d)
            aCur[d] = aPrev[d] + anAlpha * (aCur[d] - aPrev[d]);
        }
      }
      std::copy_n(&myBlossom[static_cast<size_t>(theP) * myDim], myDim, &myBezier[static_cast<size_t>(i) * myDim]);
    }
  }

  // Whether the polynomial of thePiece truncated to theDegree is within the
  // tolerances at the samples (the errors of the full degree being myEW, myEPW).
  bool within(const Piece& thePiece, const int theDegree)
  {
    const int aNbB = myW + 1, aNbPts = myT.myNbS + 1;
    const std::vector<double>& aC = thePiece.myCoeffs;
    for (int j = 0; j < aNbPts; ++j)
    {
      const double* aB0 = &myT.mySampleB0[static_cast<size_t>(j) * aNbB];
      const double* aB1 = &myT.mySampleB1[static_cast<size_t>(j) * aNbB];
      for (int d = 0; d < myDim; ++d)
      {
        double aV = myEW[static_cast<size_t>(j) * myDim + d], aD = myEPW[static_cast<size_t>(j) * myDim + d];
        for (int k = aNbB - 1; k > theDegree; --k) // highest first, as the degree comes down
        {
          aV += aC[static_cast<size_t>(k) * myDim + d] * aB0[k];
          aD += aC[static_cast<size_t>(k) * myDim + d] * aB1[k];
        }
        myE[static_cast<size_t>(j) * myDim + d]  = aV;
        myEP[static_cast<size_t>(j) * myDim + d] = aD;
      }
    }
    return measure(0.5 * (thePiece.myB - thePiece.myA), thePiece, nullptr);
  }

  double SampleParameter(const Piece& thePiece, const int theJ) const
  {
    if (theJ == 0)
      return thePiece.myA;
    if (theJ == myT.myNbS)
      return thePiece.myB;
    const double aH = 0.5 * (thePiece.myB - thePiece.myA);
    return 0.5 * (thePiece.myA + thePiece.myB) + aH * myT.mySampleT[static_cast<size_t>(theJ)];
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

  // theBound against theTol: their ratio, the largest real for a bound above
  // a null tolerance.
  static double ratio(const double theBound, const double theTol)
  {
    if (theTol > 0.0)
      return theBound / theTol;
    return theBound > 0.0 ? std::numeric_limits<double>::max() : 0.0;
  }

  // Errors of the current myE / myEP (t-derivatives) on a piece of half
  // length theH; true when every sub-space is within its tolerance.  Without
  // theErrors only that verdict is wanted, and the first bound found outside
  // a tolerance ends the work.
  //
  // Between two samples the error is read on its cubic Hermite
  // interpolation.  A gap where the derivative of the function (read on the
  // piece's samples, see turns) changes much more than in both neighbouring gaps holds
  // a break of that derivative: there the error is bounded instead by the
  // larger end value plus the larger end slope times half the gap.
  bool measure(const double theH, const Piece& thePiece, Errors* theErrors)
  {
    const size_t  aNbSp    = mySpaces.size();
    const int     aNbS     = myT.myNbS;
    const double* aT       = myT.mySampleT.data();
    const bool    aVerdict = theErrors == nullptr;
    if (!aVerdict)
    {
      theErrors->myMax.resize(aNbSp);
      theErrors->myMean.resize(aNbSp);
      theErrors->myWorst = 0.0;
    }
    bool anOk = true;
    for (size_t s = 0; s < aNbSp; ++s)
    {
      const SubSpace& aSp    = mySpaces[s];
      const double    aRound = THE_ROUNDING * thePiece.myScale[s];
      const double*   aTurn  = &thePiece.myTurn[s * static_cast<size_t>(aNbS)];
      // The largest squared distance read at the inner points; without
      // errors to report, the work ends with a bound outside the tolerance.
      double aMax  = norm(&myE[0], aSp);
      double aInSq = 0.0;
      double aSum  = 0.0;
      double aPrev = aMax;
      for (int j = 0; j < aNbS && !(aVerdict && THE_SAFETY * std::max(aMax, std::sqrt(aInSq)) + aRound > aSp.myTol);
           ++j)
      {
        const double* aE0   = &myE[static_cast<size_t>(j) * myDim + aSp.myOffset];
        const double* aE1   = aE0 + myDim;
        const double* aP0   = &myEP[static_cast<size_t>(j) * myDim + aSp.myOffset];
        const double* aP1   = aP0 + myDim;
        const double  aGap  = aT[j + 1] - aT[j];
        const double  aNext = norm(&myE[static_cast<size_t>(j + 1) * myDim], aSp);
        double        aIn   = 0.5 * (aPrev + aNext);
        aMax                = std::max(aMax, aNext);
        for (int q = 0; q < THE_NB_INNER; ++q)
        {
          double aSq = 0.0;
          for (int d = 0; d < aSp.myDim; ++d)
          {
            const double aV = myT.myInner[q][0] * aE0[d] + myT.myInner[q][1] * aGap * aP0[d]
                              + myT.myInner[q][2] * aE1[d] + myT.myInner[q][3] * aGap * aP1[d];
            aSq += aV * aV;
          }
          aInSq = std::max(aInSq, aSq);
          if (!aVerdict)
            aIn += std::sqrt(aSq);
        }
        const double aNeighbour = std::max(j > 0 ? aTurn[j - 1] : 0.0, j + 1 < aNbS ? aTurn[j + 1] : 0.0);
        if (aTurn[j] > THE_BREAK * aNeighbour)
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
      const double aBound = THE_SAFETY * std::max(aMax, std::sqrt(aInSq)) + aRound;
      if (aBound > aSp.myTol)
        anOk = false;
      if (aVerdict)
      {
        if (!anOk)
          return false;
        continue;
      }
      theErrors->myMax[s]  = aBound;
      theErrors->myMean[s] = aSum * theH;
      theErrors->myWorst   = std::max(theErrors->myWorst, ratio(aBound, aSp.myTol));
    }
    return anOk;
  }

  // Per sub-space, how fast the derivative of the function turns in each
  // gap between the samples of thePiece (above a floor of noise), for the
  // breaks that measure looks for.
  void turns(Piece& thePiece) const
  {
    const int     aNbS = myT.myNbS;
    const double* aT   = myT.mySampleT.data();
    thePiece.myTurn.resize(mySpaces.size() * static_cast<size_t>(aNbS));
    for (size_t s = 0; s < mySpaces.size(); ++s)
    {
      const SubSpace& aSp    = mySpaces[s];
      double          aFloor = 0.0;
      for (int j = 0; j <= aNbS; ++j)
        aFloor = std::max(aFloor, norm(&thePiece.myDerivs[static_cast<size_t>(j) * myDim], aSp));
      aFloor *= THE_NOISE;
      double* aTurn = &thePiece.myTurn[s * static_cast<size_t>(aNbS)];
      for (int j = 0; j < aNbS; ++j)
      {
        const double* aD0 = &thePiece.myDerivs[static_cast<size_t>(j) * myDim + aSp.myOffset];
        double        aSq = 0.0;
        for (int d = 0; d < aSp.myDim; ++d)
          aSq += (aD0[myDim + d] - aD0[d]) * (aD0[myDim + d] - aD0[d]);
        aTurn[j] = std::max(aFloor, std::sqrt(aSq) / (aT[j + 1] - aT[j]));
      }
    }
  }

  const std::vector<SubSpace>& mySpaces;
  int                          myDim;
  int                          myW;
  int                          myN;
  const BasisTables&           myT;
  AdvApprox_EvaluatorFunction& myFunc;

  // Work data.
  std::vector<double> myValue, myE, myEP, myEW, myEPW, myTail;
  std::vector<double> myBezier, myBlossom;
  Errors              myFull;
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
  Worker                       aWorker(aSpaces, aDim, anOrder, aW, aFunc);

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
        if (aPieces[i].myCuttable && aPieces[i].myWorst > aRatio)
        {
          aRatio = aPieces[i].myWorst;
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

    // The pieces that stay out of tolerance without samples are sampled now.
    for (Piece& aPiece : aPieces)
      if (!aPiece.mySampled
          && !aWorker.Sample(aPiece, aNodes[static_cast<size_t>(aPiece.myNodeA)],
                             aNodes[static_cast<size_t>(aPiece.myNodeB)], false))
        return;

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

    // The errors reported are those of the B-spline itself, read span by
    // span on its Bezier poles.
    const int           aNbPoles = aPoles->ColLength();
    std::vector<double> aFlat;
    aFlat.reserve(static_cast<size_t>(aNbPoles + aDegree + 1));
    for (int k = aKnots->Lower(); k <= aKnots->Upper(); ++k)
      aFlat.insert(aFlat.end(), static_cast<size_t>(aMults->Value(aMults->Lower() + k - aKnots->Lower())),
                   aKnots->Value(k));
    const double* aPoleData = &aPoles->Value(aPoles->LowerRow(), aPoles->LowerCol());
    aWorker.PrepareVerify(aDegree);
    aFinal.resize(aPieces.size());
    bool aWorse = false;
    int  aFlatIndex = -1;
    for (int i = 0; i < aNbPieces; ++i)
    {
      Piece&  aPiece  = aPieces[static_cast<size_t>(i)];
      Errors& anError = aFinal[static_cast<size_t>(i)];
      aFlatIndex += aMults->Value(aMults->Lower() + i);
      aWorker.Verify(aPiece, aFlatIndex, aDegree, aFlat, aPoleData, anError);
      if (anError.myWorst > 1.0 && aPiece.myWorst <= 1.0)
      {
        // Lost in the conversion: a shorter piece may keep a lower degree.
        aPiece.myWorst = anError.myWorst;
        aWorse         = true;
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
