// Approximation of a function of one parameter (TheFunction, an
// AppCont_Function) over its whole range by a chain of Bezier multi-curves,
// written once for Approx_FitAndDivide and Approx_FitAndDivide2d.
//
// On a range the degree rises from DegMin to DegMax, and the first
// continuous least-squares fit (24 samples, the end constraints of every
// piece) whose 3D and 2D errors are within Tol3d and Tol2d becomes a piece.
// When no degree suffices: without cutting, the fit at DegMax over the
// whole range is kept; with cutting, the range is halved from its end until
// a fit succeeds or the range is as short as 1e-5 of the whole, and then the
// failed attempt since the last piece with the smallest sum of errors is
// kept, with its own range.  Pieces cover the range in order.
//
// IsToleranceReached() is true when every piece of the last Perform meets
// the tolerances; IsAllApproximated() when the single fit succeeded (without
// cutting) or the whole range is covered (with cutting).  A DegMax fit that
// leaves no free pole has errors of the largest double, so it is never kept
// in place of a real fit.  Perform raises Standard_ConstructionError when
// DegMin > DegMax or the function's range is not a finite [First, Last]
// with First < Last.  Each Perform adds pieces after those already held.
#ifndef Approx_GenFitAndDivide_HeaderFile
#define Approx_GenFitAndDivide_HeaderFile

#include <AppCont_LeastSquare.hxx>
#include <AppParCurves_Constraint.hxx>
#include <AppParCurves_SequenceOfMultiCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_SequenceOfReal.hxx>

#include <cmath>
#include <limits>

template <class TheFunction>
class Approx_GenFitAndDivide
{
public:
  DEFINE_STANDARD_ALLOC

  Approx_GenFitAndDivide(const TheFunction& theF, const Standard_Integer theDegMin, const Standard_Integer theDegMax,
                         const Standard_Real theTol3d, const Standard_Real theTol2d, const Standard_Boolean theCutting,
                         const AppParCurves_Constraint theFirstC, const AppParCurves_Constraint theLastC)
      : Approx_GenFitAndDivide(theDegMin, theDegMax, theTol3d, theTol2d, theCutting, theFirstC, theLastC)
  {
    Perform(theF);
  }

  Approx_GenFitAndDivide(const Standard_Integer theDegMin, const Standard_Integer theDegMax,
                         const Standard_Real theTol3d, const Standard_Real theTol2d, const Standard_Boolean theCutting,
                         const AppParCurves_Constraint theFirstC, const AppParCurves_Constraint theLastC)
      : myAllApproximated(Standard_False),
        myTolReached(Standard_False),
        myDegMin(theDegMin),
        myDegMax(theDegMax),
        myTol3d(theTol3d),
        myTol2d(theTol2d),
        myFallbackErr3d(0.0),
        myFallbackErr2d(0.0),
        myCutting(theCutting),
        myFirstC(theFirstC),
        myLastC(theLastC)
  {
  }

  void Perform(const TheFunction& theF);

  void SetDegrees(const Standard_Integer theDegMin, const Standard_Integer theDegMax)
  {
    myDegMin = theDegMin;
    myDegMax = theDegMax;
  }
  void SetTolerances(const Standard_Real theTol3d, const Standard_Real theTol2d)
  {
    myTol3d = theTol3d;
    myTol2d = theTol2d;
  }
  void SetConstraints(const AppParCurves_Constraint theFirstC, const AppParCurves_Constraint theLastC)
  {
    myFirstC = theFirstC;
    myLastC  = theLastC;
  }

  Standard_Boolean IsAllApproximated() const noexcept { return myAllApproximated; }
  Standard_Boolean IsToleranceReached() const noexcept { return myTolReached; }

  Standard_Integer        NbMultiCurves() const noexcept { return myMultiCurves.Length(); }
  AppParCurves_MultiCurve Value(const Standard_Integer theIndex) const { return myMultiCurves.Value(theIndex); }

  void Parameters(const Standard_Integer theIndex, Standard_Real& theFirst, Standard_Real& theLast) const
  {
    theFirst = myFirstParam.Value(theIndex);
    theLast  = myLastParam.Value(theIndex);
  }

  void Error(const Standard_Integer theIndex, Standard_Real& theTol3d, Standard_Real& theTol2d) const
  {
    theTol3d = myTolers3d.Value(theIndex);
    theTol2d = myTolers2d.Value(theIndex);
  }

private:
  Standard_Boolean compute(const TheFunction& theF, const Standard_Real theU0, const Standard_Real theU1,
                           Standard_Real& theErr3d, Standard_Real& theErr2d);

  void append(const AppParCurves_MultiCurve& theMC, const Standard_Real theU0, const Standard_Real theU1,
              const Standard_Real theErr3d, const Standard_Real theErr2d)
  {
    myMultiCurves.Append(theMC);
    myFirstParam.Append(theU0);
    myLastParam.Append(theU1);
    myTolers3d.Append(theErr3d);
    myTolers2d.Append(theErr2d);
  }

  AppParCurves_SequenceOfMultiCurve myMultiCurves;
  TColStd_SequenceOfReal            myFirstParam;
  TColStd_SequenceOfReal            myLastParam;
  AppParCurves_MultiCurve           myFallback;
  Standard_Boolean                  myAllApproximated;
  Standard_Boolean                  myTolReached;
  TColStd_SequenceOfReal            myTolers3d;
  TColStd_SequenceOfReal            myTolers2d;
  Standard_Integer                  myDegMin;
  Standard_Integer                  myDegMax;
  Standard_Real                     myTol3d;
  Standard_Real                     myTol2d;
  Standard_Real                     myFallbackErr3d;
  Standard_Real                     myFallbackErr2d;
  Standard_Boolean                  myCutting;
  AppParCurves_Constraint           myFirstC;
  AppParCurves_Constraint           myLastC;
};

template <class TheFunction>
Standard_Boolean Approx_GenFitAndDivide<TheFunction>::compute(const TheFunction& theF, const Standard_Real theU0,
                                                              const Standard_Real theU1, Standard_Real& theErr3d,
                                                              Standard_Real& theErr2d)
{
  for (Standard_Integer aDeg = myDegMin; aDeg <= myDegMax; ++aDeg)
  {
    AppCont_LeastSquare aLSQ(theF, theU0, theU1, myFirstC, myLastC, aDeg, 24);
    if (aLSQ.IsDone())
    {
      Standard_Real aF;
      aLSQ.Error(aF, theErr3d, theErr2d);
      if (theErr3d <= myTol3d && theErr2d <= myTol2d)
      {
        append(aLSQ.Value(), theU0, theU1, theErr3d, theErr2d);
        return Standard_True;
      }
    }
    else if (aDeg == myDegMax)
      theErr3d = theErr2d = std::numeric_limits<Standard_Real>::max();
    if (aDeg == myDegMax)
    {
      myFallback      = aLSQ.Value();
      myFallbackErr3d = theErr3d;
      myFallbackErr2d = theErr2d;
    }
  }
  return Standard_False;
}

template <class TheFunction>
void Approx_GenFitAndDivide<TheFunction>::Perform(const TheFunction& theF)
{
  const Standard_Real UFirst = theF.FirstParameter(), ULast = theF.LastParameter();
  if (myDegMin > myDegMax || !std::isfinite(UFirst) || !std::isfinite(ULast) || !(UFirst < ULast))
    Standard_ConstructionError::Raise("Approx_FitAndDivide::Perform");
  const Standard_Real MinLength = (ULast - UFirst) * 1e-5;
  Standard_Real       Err3d = Precision::Confusion(), Err2d = Precision::Confusion();
  myTolReached              = Standard_True;

  if (!myCutting)
  {
    myAllApproximated = compute(theF, UFirst, ULast, Err3d, Err2d);
    if (!myAllApproximated)
    {
      myTolReached = Standard_False;
      append(myFallback, UFirst, ULast, myFallbackErr3d, myFallbackErr2d);
    }
    return;
  }

  constexpr Standard_Real aHuge = std::numeric_limits<Standard_Real>::max();
  AppParCurves_MultiCurve aKept;
  Standard_Real           aKeptFirst = UFirst, aKeptLast = ULast, aKeptErr3d = aHuge, aKeptErr2d = 0.0;
  Standard_Real           a = UFirst, b = ULast;
  Standard_Boolean        Ok = Standard_False, aFirstPass = Standard_True, aHasKept = Standard_False;
  // The failed attempt on [a, b] becomes the candidate when its errors are
  // strictly smaller, or when there is none yet (a fit without free pole has
  // infinite errors but is still a piece).
  auto keepBest = [&]() {
    if (!aHasKept || aKeptErr3d + aKeptErr2d > Err3d + Err2d)
    {
      aHasKept   = Standard_True;
      aKept      = myFallback;
      aKeptFirst = a;
      aKeptLast  = b;
      aKeptErr3d = Err3d;
      aKeptErr2d = Err2d;
    }
  };
  for (;;)
  {
    if (!aFirstPass)
    {
      if (Ok)
      {
        a = b;
        b = ULast;
        if (std::abs(ULast - a) <= std::numeric_limits<Standard_Real>::epsilon())
        {
          myAllApproximated = Standard_True;
          return;
        }
        aHasKept   = Standard_False;
        aKeptErr3d = aHuge;
        aKeptErr2d = 0.0;
        aKeptFirst = a;
        aKeptLast  = b;
      }
      else
      {
        keepBest();
        b = 0.5 * (a + b);
      }
    }
    aFirstPass = Standard_False;
    Ok         = compute(theF, a, b, Err3d, Err2d);
    if (!Ok && std::abs(a - b) <= MinLength)
    {
      Ok = Standard_True;
      keepBest();
      b            = aKeptLast;
      myTolReached = Standard_False;
      append(aKept, aKeptFirst, aKeptLast, aKeptErr3d, aKeptErr2d);
    }
  }
}

#endif
