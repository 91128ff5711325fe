// Least-squares fit of the poles of one multi-curve (every 3D and 2D curve
// of a multi-line, sharing one parameterisation, one pole count and, for a
// B-spline, one knot vector) to the multi-points FirstPoint..LastPoint of a
// multi-line, for one given parameter per multi-point.  Written once over
// the multi-line type and its static line tool.
//
// Each end of the range may carry a constraint (AppParCurves_Constraint):
// passage through the end point (the end pole is the point), tangency (the
// next pole is the end point plus a scale, the "lambda", times the end
// tangent) or curvature (the third pole follows from the curvature vector).
// A constraint the multi-line cannot satisfy is lowered (curvature to
// tangency without curvature vectors or below degree 2, tangency to passage
// without tangents).  A constrained end point gives no equation.
//
// Coordinates of one multi-point are numbered x, y, z of every 3D point, then
// x, y of every 2D point; points, poles and end vectors are kept in that
// layout, one multi-point per matrix row.  Bezier engines are built without
// knots (Bernstein basis on [0, 1]); B-spline engines with knots and
// multiplicities (basis on the flat knots).  Only the Degree + 1 basis
// functions of each point's span are kept (a band of the points x poles
// matrix), the free fit is a banded QR and the constrained ones build their
// normal matrices in profile storage, so that a fit costs time and memory
// linear in the points for a given degree.
//
// Perform(Parameters) solves with the end constraints in force; at a
// tangency or curvature end the tangent scale is an unknown and the poles
// next to the end are solved, the pole after a curvature end included.
// Perform with scales imposes the scales; the overloads with vectors impose
// tangency (at least 4 poles) or curvature (at least 6 poles, degree 2 or
// more) at both ends.  The pole that a curvature end fixes comes from the
// end derivatives of a Bezier curve, C''(0) = d (d - 1) (P3 - 2 P2 + P1): on
// a B-spline whose first (last) span is not the whole curve the curvature
// met at that end differs from the one imposed.  IsDone is true only when the solver succeeded: a
// singular system leaves the engine not done and the poles as they were.
// Results read before a successful Perform raise StdFail_NotDone; Error
// reports a NaN distance as a NaN maximum.
#ifndef AppDef_MultiLineLeastSquare_HeaderFile
#define AppDef_MultiLineLeastSquare_HeaderFile

#include <AppDef_LineReader.hxx>
#include <AppParCurves.hxx>
#include <AppParCurves_Constraint.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <AppParCurves_MultiPoint.hxx>
#include <DACTCL_Solve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <math_BandedLeastSquares.hxx>
#include <math_IntegerVector.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>

template <class MultiLine, class LineTool>
class AppDef_MultiLineLeastSquare
{
public:
  DEFINE_STANDARD_ALLOC

  // Bezier engine of NbPol poles, fitted at once at Parameters.
  AppDef_MultiLineLeastSquare(const MultiLine& theML, const Standard_Integer theFirstPoint,
                              const Standard_Integer theLastPoint, const AppParCurves_Constraint theFirstCons,
                              const AppParCurves_Constraint theLastCons, const math_Vector& theParameters,
                              const Standard_Integer theNbPol)
      : AppDef_MultiLineLeastSquare(theML, nullptr, nullptr, theFirstPoint, theLastPoint, theFirstCons, theLastCons,
                                    theNbPol)
  {
    Perform(theParameters);
  }

  // Bezier engine of NbPol poles; the caller runs a Perform.
  AppDef_MultiLineLeastSquare(const MultiLine& theML, const Standard_Integer theFirstPoint,
                              const Standard_Integer theLastPoint, const AppParCurves_Constraint theFirstCons,
                              const AppParCurves_Constraint theLastCons, const Standard_Integer theNbPol)
      : AppDef_MultiLineLeastSquare(theML, nullptr, nullptr, theFirstPoint, theLastPoint, theFirstCons, theLastCons,
                                    theNbPol)
  {
  }

  // B-spline engine on the knots and multiplicities, fitted at once.
  AppDef_MultiLineLeastSquare(const MultiLine& theML, const TColStd_Array1OfReal& theKnots,
                              const TColStd_Array1OfInteger& theMults, const Standard_Integer theFirstPoint,
                              const Standard_Integer theLastPoint, const AppParCurves_Constraint theFirstCons,
                              const AppParCurves_Constraint theLastCons, const math_Vector& theParameters,
                              const Standard_Integer theNbPol)
      : AppDef_MultiLineLeastSquare(theML, &theKnots, &theMults, theFirstPoint, theLastPoint, theFirstCons,
                                    theLastCons, theNbPol)
  {
    Perform(theParameters);
  }

  // B-spline engine; the caller runs a Perform.
  AppDef_MultiLineLeastSquare(const MultiLine& theML, const TColStd_Array1OfReal& theKnots,
                              const TColStd_Array1OfInteger& theMults, const Standard_Integer theFirstPoint,
                              const Standard_Integer theLastPoint, const AppParCurves_Constraint theFirstCons,
                              const AppParCurves_Constraint theLastCons, const Standard_Integer theNbPol)
      : AppDef_MultiLineLeastSquare(theML, &theKnots, &theMults, theFirstPoint, theLastPoint, theFirstCons,
                                    theLastCons, theNbPol)
  {
  }

  // Solves with the end constraints in force; the scales of tangency and
  // curvature ends are unknowns.
  void Perform(const math_Vector& theParameters)
  {
    myDone = Standard_False;
    if (!myReady)
      return;
    myDistancesRooted = Standard_False;
    ComputeFunction(theParameters);
    if (myFirstConstraint == AppParCurves_ConstraintNone && myLastConstraint == AppParCurves_ConstraintNone)
    {
      myDone = solveFree();
      return;
    }
    if (myFirstConstraint < AppParCurves_ConstraintTangency && myLastConstraint < AppParCurves_ConstraintTangency)
    {
      myDone = myLastFreePole < myFirstFreePole || solvePerCoordinate(myFirstFreePole, myLastFreePole);
      return;
    }
    // A curvature end enters this solve as a tangency end: the pole after it
    // is solved with the others.
    const Standard_Integer aCF = std::min<Standard_Integer>(myFirstConstraint, 2);
    const Standard_Integer aCL = std::min<Standard_Integer>(myLastConstraint, 2);
    myDone = solveCombined(aCF, aCL, 1 + aCF, myNbPoles - aCL);
  }

  // Solves with the tangent scales imposed at the ends of constraint 2 or 3;
  // with no such end it is Perform(Parameters).
  void Perform(const math_Vector& theParameters, const Standard_Real theL1, const Standard_Real theL2)
  {
    myDone = Standard_False;
    if (!myReady)
      return;
    if (myFirstConstraint < AppParCurves_ConstraintTangency && myLastConstraint < AppParCurves_ConstraintTangency)
    {
      Perform(theParameters);
      return;
    }
    myDistancesRooted = Standard_False;
    myFirstLambda     = theL1;
    myLastLambda      = theL2;
    ComputeFunction(theParameters);
    const Standard_Integer n = myNbPoles;
    const Standard_Real    aCurvDen = static_cast<Standard_Real>((myDegree - 1) * myDegree);
    for (Standard_Integer c = 1; c <= myNbCoordinates; ++c)
    {
      if (myFirstConstraint >= AppParCurves_ConstraintTangency)
        myPoles(2, c) = myPoints(myFirstPoint, c) + theL1 * myFirstTangents(c);
      if (myFirstConstraint == AppParCurves_ConstraintCurvature)
      {
        const Standard_Real aDs = myDegree * theL1;
        myPoles(3, c) = 2.0 * myPoles(2, c) - myPoles(1, c) + aDs * aDs * myFirstCurvatures(c) / aCurvDen;
      }
      if (myLastConstraint >= AppParCurves_ConstraintTangency)
        myPoles(n - 1, c) = myPoints(myLastPoint, c) - theL2 * myLastTangents(c);
      if (myLastConstraint == AppParCurves_ConstraintCurvature)
      {
        const Standard_Real aDs = myDegree * theL2;
        myPoles(n - 2, c) = 2.0 * myPoles(n - 1, c) - myPoles(n, c) + aDs * aDs * myLastCurvatures(c) / aCurvDen;
      }
    }
    myDone = myLastFreePole < myFirstFreePole || solvePerCoordinate(myFirstFreePole, myLastFreePole);
  }

  // Imposes tangency at both ends with these tangent vectors (their first
  // NbCoord components) and scales.  Needs at least 4 poles.
  void Perform(const math_Vector& theParameters, const math_Vector& theV1t, const math_Vector& theV2t,
               const Standard_Real theL1, const Standard_Real theL2)
  {
    myDone = Standard_False;
    if (!myReady || myNbPoles < 4)
      return;
    imposeEnds(AppParCurves_ConstraintTangency);
    copyVector(theV1t, myFirstTangents);
    copyVector(theV2t, myLastTangents);
    Perform(theParameters, theL1, theL2);
  }

  // Imposes curvature at both ends with these tangent and curvature vectors
  // and scales.  Needs at least 6 poles and degree 2 or more.
  void Perform(const math_Vector& theParameters, const math_Vector& theV1t, const math_Vector& theV2t,
               const math_Vector& theV1c, const math_Vector& theV2c, const Standard_Real theL1,
               const Standard_Real theL2)
  {
    myDone = Standard_False;
    if (!myReady || myNbPoles < 6 || myDegree < 2)
      return;
    imposeEnds(AppParCurves_ConstraintCurvature);
    copyVector(theV1t, myFirstTangents);
    copyVector(theV2t, myLastTangents);
    copyVector(theV1c, myFirstCurvatures);
    copyVector(theV2c, myLastCurvatures);
    Perform(theParameters, theL1, theL2);
  }

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // The Bezier multi-curve of the last fit; it shares its poles with the
  // engine's result.  Standard_NoSuchObject on a B-spline engine.
  AppParCurves_MultiCurve BezierValue()
  {
    if (!myKnots.IsNull())
      Standard_NoSuchObject::Raise("");
    return AppParCurves_MultiCurve(BSplineValue());
  }

  // The multi-curve of the last fit (with the engine's knots in the B-spline
  // case).
  const AppParCurves_MultiBSpCurve& BSplineValue()
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    const Standard_Integer aFrom = std::min(myFirstFreePole, 2);
    const Standard_Integer aTo   = std::max(myLastFreePole, myNbPoles - 1);
    for (Standard_Integer i = aFrom; i <= aTo; ++i)
      myCurve.SetValue(i, rowToMultiPoint(myPoles, i));
    return myCurve;
  }

  // Basis values in band form: A(i, k), k = 1 .. Degree + 1, is the value
  // at the parameter of point i of the basis function of pole KIndex(i) + k
  // (the other poles' functions are 0 there).  For a Bezier engine KIndex is
  // 0 and the band is the whole row.
  const math_Matrix& FunctionMatrix() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    return myBasis;
  }

  // Their first derivatives, in the same band form.
  const math_Matrix& DerivativeFunctionMatrix() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    return myBasisDerivatives;
  }

  // Sum of the squared distances of the fitted points to their curves and the
  // largest 3D and 2D distances (NaN when a distance is NaN).
  void Error(Standard_Real& theF, Standard_Real& theMaxE3d, Standard_Real& theMaxE2d)
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    measure(nullptr, theF, theMaxE3d, theMaxE2d);
  }

  // The same, and the gradient of the sum with respect to the parameters of
  // the fitted points, the poles held fixed (0 for the other entries).
  void ErrorGradient(math_Vector& theGrad, Standard_Real& theF, Standard_Real& theMaxE3d, Standard_Real& theMaxE2d)
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    theGrad.Init(0.0);
    measure(&theGrad, theF, theMaxE3d, theMaxE2d);
  }

  // Distance of each point (row) to each curve (column) at the last measure.
  const math_Matrix& Distance()
  {
    if (!myDistancesRooted)
    {
      for (Standard_Integer i = myDistances.LowerRow(); i <= myDistances.UpperRow(); ++i)
        for (Standard_Integer j = myDistances.LowerCol(); j <= myDistances.UpperCol(); ++j)
          myDistances(i, j) = std::sqrt(myDistances(i, j));
      myDistancesRooted = Standard_True;
    }
    return myDistances;
  }

  // The end constraints in force, as lowered at set-up, and the end tangents
  // in the coordinate layout (0 at an end without tangency).
  AppParCurves_Constraint FirstConstraint() const noexcept { return myFirstConstraint; }
  AppParCurves_Constraint LastConstraint() const noexcept { return myLastConstraint; }
  const math_Vector&      FirstTangents() const noexcept { return myFirstTangents; }
  const math_Vector&      LastTangents() const noexcept { return myLastTangents; }

  Standard_Real FirstLambda() const noexcept { return myFirstLambda; }
  Standard_Real LastLambda() const noexcept { return myLastLambda; }

  const math_Matrix&        Points() const noexcept { return myPoints; }
  const math_Matrix&        Poles() const noexcept { return myPoles; }
  const math_IntegerVector& KIndex() const noexcept { return mySpanIndex; }

protected:
  // Reads the multi-line, lowers the end constraints and fixes the end poles.
  void Init(const MultiLine& theML, const Standard_Integer theFirstPoint, const Standard_Integer theLastPoint)
  {
    myDistancesRooted = Standard_False;
    myReady           = Standard_True;
    myFirstPoint      = theFirstPoint;
    myLastPoint       = theLastPoint;
    myFirstFitPoint   = TheFirstPoint(myFirstConstraint, theFirstPoint);
    myLastFitPoint    = TheLastPoint(myLastConstraint, theLastPoint);
    myNbP2d           = LineTool::NbP2d(theML);
    myNbP3d           = LineTool::NbP3d(theML);
    myDegree          = myNbPoles - 1;
    if (!myMults.IsNull())
    {
      Standard_Integer aSum = 0, aPos = 1;
      for (Standard_Integer i = myMults->Lower(); i <= myMults->Upper(); ++i)
        aSum += myMults->Value(i);
      myDegree = aSum - myNbPoles - 1;
      for (Standard_Integer i = myKnots->Lower(); i <= myKnots->Upper(); ++i)
        for (Standard_Integer m = 1; m <= myMults->Value(i); ++m)
          myFlatKnots(aPos++) = myKnots->Value(i);
    }
    // The curvature of a curve of degree 1 cannot be imposed.
    if (myDegree < 2)
    {
      if (myFirstConstraint == AppParCurves_ConstraintCurvature)
        myFirstConstraint = AppParCurves_ConstraintTangency;
      if (myLastConstraint == AppParCurves_ConstraintCurvature)
        myLastConstraint = AppParCurves_ConstraintTangency;
    }
    Affect(theML, theFirstPoint, myFirstConstraint, myFirstTangents, myFirstCurvatures);
    Affect(theML, theLastPoint, myLastConstraint, myLastTangents, myLastCurvatures);

    for (Standard_Integer i = theFirstPoint; i <= theLastPoint; ++i)
      Reader::PointRow(theML, i, myNbP3d, myNbP2d, myPoints, i);
    if (myFirstConstraint >= AppParCurves_ConstraintPass)
      fixEndPole(1, theFirstPoint);
    if (myLastConstraint >= AppParCurves_ConstraintPass)
      fixEndPole(myNbPoles, theLastPoint);

    myFirstFreePole = 1 + myFirstConstraint;
    myLastFreePole  = myNbPoles - myLastConstraint;
    const Standard_Integer aNA = myLastFreePole - myFirstFreePole + 1;
    if (aNA < 1)
    {
      myReady = Standard_False;
      return;
    }
    myNbCoordinates = 3 * myNbP3d + 2 * myNbP2d;
    myNbEquations   = myNbCoordinates * (myLastFitPoint - myFirstFitPoint + 1);
    myNbUnknowns    = myNbCoordinates * aNA + (myFirstConstraint >= AppParCurves_ConstraintTangency ? 1 : 0)
                   + (myLastConstraint >= AppParCurves_ConstraintTangency ? 1 : 0);
  }

  Standard_Integer NbBColumns(const MultiLine& theML) const { return nbCoord(theML); }

  Standard_Integer TheFirstPoint(const AppParCurves_Constraint theCons, const Standard_Integer theFirstPoint) const
  {
    return theCons == AppParCurves_ConstraintNone ? theFirstPoint : theFirstPoint + 1;
  }

  Standard_Integer TheLastPoint(const AppParCurves_Constraint theCons, const Standard_Integer theLastPoint) const
  {
    return theCons == AppParCurves_ConstraintNone ? theLastPoint : theLastPoint - 1;
  }

  // Reads the end vectors of one multi-point, lowering the constraint to what
  // the multi-point carries.
  void Affect(const MultiLine& theML, const Standard_Integer theIndex, AppParCurves_Constraint& theCons,
              math_Vector& theTangents, math_Vector& theCurvatures)
  {
    if (theCons < AppParCurves_ConstraintTangency)
      return;
    TColgp_Array1OfVec   aV3(1, std::max(myNbP3d, 1));
    TColgp_Array1OfVec2d aV2(1, std::max(myNbP2d, 1));
    if (theCons == AppParCurves_ConstraintCurvature)
    {
      if (Reader::Vectors(theML, theIndex, myNbP3d, myNbP2d, aV3, aV2, Standard_True))
        Reader::ToLayout(myNbP3d, myNbP2d, aV3, aV2, theCurvatures);
      else
        theCons = AppParCurves_ConstraintTangency;
    }
    if (Reader::Vectors(theML, theIndex, myNbP3d, myNbP2d, aV3, aV2, Standard_False))
      Reader::ToLayout(myNbP3d, myNbP2d, aV3, aV2, theTangents);
    else
      theCons = AppParCurves_ConstraintPass;
  }

  // Basis values and derivatives (and span indices) at the parameters.
  void ComputeFunction(const math_Vector& theParameters)
  {
    if (myKnots.IsNull())
      AppParCurves::Bernstein(myNbPoles, theParameters, myBasis, myBasisDerivatives);
    else
      AppParCurves::SplineBand(myNbPoles, myDegree, theParameters, myFlatKnots, myBasis, myBasisDerivatives,
                               mySpanIndex);
  }

  // Profile index of the normal matrix of the free poles (1..number of free
  // poles): the position of each diagonal entry in row-by-row storage of the
  // lower triangle, each row starting at its first column that can be
  // non-zero.
  void SearchIndex(math_IntegerVector& theIndex) const
  {
    searchIndex(myFirstFreePole, myLastFreePole, theIndex);
  }

  // Profile of the normal matrix of one coordinate block of the free poles.
  void MakeTAA(math_Vector& theTAA) const
  {
    const Standard_Integer aNA = myLastFreePole - myFirstFreePole + 1;
    if (aNA < 1)
      return;
    math_IntegerVector anIndex(1, aNA);
    searchIndex(myFirstFreePole, myLastFreePole, anIndex);
    makeBlock(myFirstFreePole, myLastFreePole, anIndex, theTAA, nullptr);
  }

  // The same, and the right-hand sides (free poles x coordinates) built on
  // the reduced points.
  void MakeTAA(math_Vector& theTAA, math_Matrix& theB) const
  {
    const Standard_Integer aNA = myLastFreePole - myFirstFreePole + 1;
    if (aNA < 1)
      return;
    math_IntegerVector anIndex(1, aNA);
    searchIndex(myFirstFreePole, myLastFreePole, anIndex);
    makeBlock(myFirstFreePole, myLastFreePole, anIndex, theTAA, &theB);
  }

  // Profile and right-hand side of the combined system of the free poles of
  // every coordinate and the tangent scales of the tangency ends.
  void MakeTAA(math_Vector& theTAA, math_Vector& theB) const
  {
    const Standard_Integer aCF = std::min<Standard_Integer>(myFirstConstraint, 2);
    const Standard_Integer aCL = std::min<Standard_Integer>(myLastConstraint, 2);
    math_IntegerVector     anIndex(1, std::max(combinedSize(aCF, aCL, myFirstFreePole, myLastFreePole), 1));
    combinedIndex(aCF, aCL, myFirstFreePole, myLastFreePole, anIndex);
    makeCombined(aCF, aCL, myFirstFreePole, myLastFreePole, anIndex, theTAA, theB);
  }

private:
  typedef AppDef_LineReader<MultiLine, LineTool> Reader;

  AppDef_MultiLineLeastSquare(const MultiLine& theML, const TColStd_Array1OfReal* theKnots,
                              const TColStd_Array1OfInteger* theMults, const Standard_Integer theFirstPoint,
                              const Standard_Integer theLastPoint, const AppParCurves_Constraint theFirstCons,
                              const AppParCurves_Constraint theLastCons, const Standard_Integer theNbPol)
      : myFirstConstraint(theFirstCons),
        myLastConstraint(theLastCons),
        myCurve(theNbPol),
        myPoles(1, theNbPol, 1, nbCoord(theML), 0.0),
        myBasis(theFirstPoint, theLastPoint, 1, bandWidth(theNbPol, theMults), 0.0),
        myBasisDerivatives(theFirstPoint, theLastPoint, 1, bandWidth(theNbPol, theMults), 0.0),
        myReducedPoints(reducedFirst(theFirstCons, theFirstPoint),
                        std::max(reducedFirst(theFirstCons, theFirstPoint),
                                 theLastCons == AppParCurves_ConstraintNone ? theLastPoint : theLastPoint - 1),
                        1, nbCoord(theML), 0.0),
        myPoints(theFirstPoint, theLastPoint, 1, nbCoord(theML), 0.0),
        myFlatKnots(1, theMults != nullptr ? sumOf(*theMults) : 1, 0.0),
        myFirstTangents(1, nbCoord(theML), 0.0),
        myFirstCurvatures(1, nbCoord(theML), 0.0),
        myLastTangents(1, nbCoord(theML), 0.0),
        myLastCurvatures(1, nbCoord(theML), 0.0),
        myDistances(theFirstPoint, theLastPoint, 1, LineTool::NbP3d(theML) + LineTool::NbP2d(theML), 0.0),
        mySpanIndex(theFirstPoint, theLastPoint, 0),
        myFirstLambda(0.0),
        myLastLambda(0.0),
        myFirstFitPoint(theFirstPoint),
        myLastFitPoint(theLastPoint),
        myNbEquations(0),
        myNbUnknowns(0),
        myNbCoordinates(nbCoord(theML)),
        myFirstPoint(theFirstPoint),
        myLastPoint(theLastPoint),
        myFirstFreePole(1),
        myLastFreePole(theNbPol),
        myNbP2d(0),
        myNbP3d(0),
        myNbPoles(theNbPol),
        myDegree(theNbPol - 1),
        myDone(Standard_False),
        myDistancesRooted(Standard_False),
        myReady(Standard_False)
  {
    if (theKnots != nullptr)
    {
      myKnots = new TColStd_HArray1OfReal(theKnots->Lower(), theKnots->Upper());
      myKnots->ChangeArray1() = *theKnots;
      myMults = new TColStd_HArray1OfInteger(theMults->Lower(), theMults->Upper());
      myMults->ChangeArray1() = *theMults;
      myCurve.SetKnots(*theKnots);
      myCurve.SetMultiplicities(*theMults);
    }
    Init(theML, theFirstPoint, theLastPoint);
  }

  static Standard_Integer nbCoord(const MultiLine& theML)
  {
    return 3 * LineTool::NbP3d(theML) + 2 * LineTool::NbP2d(theML);
  }

  // Degree + 1: the number of basis functions that can be non-zero at a
  // parameter (the sum of the multiplicities is NbPoles + Degree + 1).
  static Standard_Integer bandWidth(const Standard_Integer theNbPol, const TColStd_Array1OfInteger* theMults)
  {
    return std::max(theMults != nullptr ? sumOf(*theMults) - theNbPol : theNbPol, 1);
  }

  static Standard_Integer reducedFirst(const AppParCurves_Constraint theCons, const Standard_Integer thePoint)
  {
    return theCons == AppParCurves_ConstraintNone ? thePoint : thePoint + 1;
  }

  static Standard_Integer sumOf(const TColStd_Array1OfInteger& theMults)
  {
    Standard_Integer aSum = 0;
    for (Standard_Integer i = theMults.Lower(); i <= theMults.Upper(); ++i)
      aSum += theMults(i);
    return aSum;
  }

  static void copyVector(const math_Vector& theFrom, math_Vector& theTo)
  {
    for (Standard_Integer q = 1; q <= theTo.Length(); ++q)
      theTo(q) = theFrom(theFrom.Lower() + q - 1);
  }

  AppParCurves_MultiPoint rowToMultiPoint(const math_Matrix& theM, const Standard_Integer theRow) const
  {
    AppParCurves_MultiPoint aMP(myNbP3d, myNbP2d);
    Standard_Integer        c = theM.LowerCol();
    for (Standard_Integer j = 1; j <= myNbP3d; ++j, c += 3)
      aMP.SetPoint(j, gp_Pnt(theM(theRow, c), theM(theRow, c + 1), theM(theRow, c + 2)));
    for (Standard_Integer j = 1; j <= myNbP2d; ++j, c += 2)
      aMP.SetPoint2d(myNbP3d + j, gp_Pnt2d(theM(theRow, c), theM(theRow, c + 1)));
    return aMP;
  }

  // Pole thePole is the multi-point thePoint.
  void fixEndPole(const Standard_Integer thePole, const Standard_Integer thePoint)
  {
    for (Standard_Integer c = 1; c <= myPoles.UpperCol(); ++c)
      myPoles(thePole, c) = myPoints(thePoint, c);
    myCurve.SetValue(thePole, rowToMultiPoint(myPoints, thePoint));
  }

  // Both ends take the constraint theCons for the overloads with imposed
  // vectors.  An end that was free becomes a passage end: its pole is the end
  // point and the end point no longer gives an equation.
  void imposeEnds(const AppParCurves_Constraint theCons)
  {
    if (myFirstFitPoint == myFirstPoint)
    {
      fixEndPole(1, myFirstPoint);
      myFirstFitPoint = myFirstPoint + 1;
    }
    if (myLastFitPoint == myLastPoint)
    {
      fixEndPole(myNbPoles, myLastPoint);
      myLastFitPoint = myLastPoint - 1;
    }
    myFirstConstraint = myLastConstraint = theCons;
    myFirstFreePole                      = 1 + theCons;
    myLastFreePole                       = myNbPoles - theCons;
    myNbUnknowns = myNbCoordinates * (myLastFreePole - myFirstFreePole + 1) + 2;
  }

  Standard_Integer bandFirst(const Standard_Integer thePoint) const { return mySpanIndex(thePoint) + 1; }
  // Value of the basis function of pole thePole at point thePoint.
  Standard_Real basis(const Standard_Integer thePoint, const Standard_Integer thePole) const
  {
    const Standard_Integer k = thePole - mySpanIndex(thePoint);
    return k >= 1 && k <= myBasis.ColNumber() ? myBasis(thePoint, k) : 0.0;
  }

  // Every pole, none fixed: the banded QR of the fitted points, the rows by
  // increasing span.
  Standard_Boolean solveFree()
  {
    const Standard_Integer aW = myBasis.ColNumber();
    if (myLastFitPoint - myFirstFitPoint + 1 < myNbPoles || aW > myNbPoles)
      return Standard_False;
    math_BandedLeastSquares aLSQ(myNbPoles, aW, myNbCoordinates);
    forEachBySpan([&](const Standard_Integer i) {
      aLSQ.AddRow(mySpanIndex(i) + 1, &myBasis(i, 1), &myPoints(i, 1));
    });
    if (!aLSQ.Solve(1.0e-20))
      return Standard_False;
    for (Standard_Integer j = 1; j <= myNbPoles; ++j)
      for (Standard_Integer c = 1; c <= myNbCoordinates; ++c)
        myPoles(j, c) = aLSQ.Value(j, c);
    return Standard_True;
  }

  // The fitted points in the order of their spans (the order of the points
  // within a span): a counting sort, the points of a sorted line in turn.
  template <class Visit>
  void forEachBySpan(Visit theVisit) const
  {
    Standard_Boolean isSorted = Standard_True;
    for (Standard_Integer i = myFirstFitPoint + 1; i <= myLastFitPoint && isSorted; ++i)
      isSorted = mySpanIndex(i - 1) <= mySpanIndex(i);
    if (isSorted)
    {
      for (Standard_Integer i = myFirstFitPoint; i <= myLastFitPoint; ++i)
        theVisit(i);
      return;
    }
    math_IntegerVector aStart(0, myNbPoles + 1, 0);
    for (Standard_Integer i = myFirstFitPoint; i <= myLastFitPoint; ++i)
      ++aStart(mySpanIndex(i) + 1);
    for (Standard_Integer s = 1; s <= myNbPoles + 1; ++s)
      aStart(s) += aStart(s - 1);
    math_IntegerVector anOrder(0, std::max(myLastFitPoint - myFirstFitPoint, 0));
    for (Standard_Integer i = myFirstFitPoint; i <= myLastFitPoint; ++i)
      anOrder(aStart(mySpanIndex(i))++) = i;
    for (Standard_Integer p = anOrder.Lower(); p <= anOrder.Upper(); ++p)
      theVisit(anOrder(p));
  }
  Standard_Integer bandLast(const Standard_Integer thePoint) const
  {
    return std::min(mySpanIndex(thePoint) + 1 + myDegree, myNbPoles);
  }

  void searchIndex(const Standard_Integer theR0, const Standard_Integer theR1, math_IntegerVector& theIndex) const
  {
    const Standard_Integer aNA = theR1 - theR0 + 1;
    if (aNA < 1)
      return;
    theIndex(1) = 1;
    if (myKnots.IsNull())
    {
      for (Standard_Integer p = 2; p <= aNA; ++p)
        theIndex(p) = theIndex(p - 1) + p;
      return;
    }
    Standard_Integer p = 1, aLo = theR0, aHi = std::min(theR1, myDegree + 1), aFirst = theR0;
    for (Standard_Integer k = 2; k <= myKnots->Length() && p <= aNA; ++k)
    {
      for (Standard_Integer i = aLo; i <= aHi; ++i)
      {
        if (p > 1)
          theIndex(p) = theIndex(p - 1) + (i - aFirst + 1);
        ++p;
      }
      const Standard_Integer aTop = aHi + myMults->Value(myMults->Lower() + k - 1);
      aLo                         = std::max(aHi + 1, theR0);
      aHi                         = std::min(aTop, theR1);
      aFirst                      = std::max(theR0, aTop - myDegree);
    }
  }

  // The normal matrix of the poles theR0..theR1 (one coordinate) in profile
  // storage, and with theB the right-hand sides on the reduced points.
  void makeBlock(const Standard_Integer theR0, const Standard_Integer theR1, const math_IntegerVector& theIndex,
                 math_Vector& theTAA, math_Matrix* theB) const
  {
    theTAA.Init(0.0);
    if (theB != nullptr)
      theB->Init(0.0);
    Standard_Real* const aTAA = &theTAA(theTAA.Lower()) - 1;
    for (Standard_Integer i = myFirstFitPoint; i <= myLastFitPoint; ++i)
    {
      const Standard_Integer     aLo = std::max(theR0, bandFirst(i));
      const Standard_Integer     aHi = std::min(theR1, bandLast(i));
      // Pole j's value at the point is aA[j - aSpan].
      const Standard_Real* const aA    = &myBasis(i, 1) - 1;
      const Standard_Integer     aSpan = mySpanIndex(i);
      for (Standard_Integer j = aLo; j <= aHi; ++j)
      {
        const Standard_Integer p      = j - theR0 + 1;
        const Standard_Integer aDiag  = theIndex(p);
        const Standard_Integer aStart = p - (aDiag - (p > 1 ? theIndex(p - 1) : 0)) + 1;
        const Standard_Real    aAij   = aA[j - aSpan];
        // Entry (p, q) of the block lies at aDiag - p + q.
        Standard_Real* const aRow = aTAA + aDiag - p - theR0 + 1;
        for (Standard_Integer l = std::max(aLo, aStart + theR0 - 1); l <= j; ++l)
          aRow[l] += aAij * aA[l - aSpan];
        if (theB != nullptr)
        {
          const Standard_Real* const aR = &myReducedPoints(i, 1) - 1;
          for (Standard_Integer c = 1; c <= myNbCoordinates; ++c)
            (*theB)(j, c) += aAij * aR[c];
        }
      }
    }
  }

  // Poles theR0..theR1 of every coordinate, the others fixed: one
  // factorisation, one solve per coordinate.
  Standard_Boolean solvePerCoordinate(const Standard_Integer theR0, const Standard_Integer theR1)
  {
    const Standard_Integer aNA = theR1 - theR0 + 1;
    for (Standard_Integer i = myFirstFitPoint; i <= myLastFitPoint; ++i)
    {
      const Standard_Integer aLo = bandFirst(i), aHi = bandLast(i);
      for (Standard_Integer c = 1; c <= myNbCoordinates; ++c)
      {
        Standard_Real aR = myPoints(i, c);
        for (Standard_Integer j = aLo; j <= aHi; ++j)
          if (j < theR0 || j > theR1)
            aR -= basis(i, j) * myPoles(j, c);
        myReducedPoints(i, c) = aR;
      }
    }
    math_IntegerVector anIndex(1, aNA);
    searchIndex(theR0, theR1, anIndex);
    math_Vector aTAA(1, anIndex(aNA));
    math_Matrix aB(theR0, theR1, 1, myNbCoordinates);
    makeBlock(theR0, theR1, anIndex, aTAA, &aB);
    if (DACTCL_Decompose(aTAA, anIndex, 1.0e-20) != 0)
      return Standard_False;
    math_Vector aX(1, aNA);
    for (Standard_Integer c = 1; c <= myNbCoordinates; ++c)
    {
      for (Standard_Integer j = theR0; j <= theR1; ++j)
        aX(j - theR0 + 1) = aB(j, c);
      if (DACTCL_Solve(aTAA, aX, anIndex, 1.0e-20) != 0)
        return Standard_False;
      for (Standard_Integer j = theR0; j <= theR1; ++j)
        myPoles(j, c) = aX(j - theR0 + 1);
    }
    return Standard_True;
  }

  Standard_Integer combinedSize(const Standard_Integer theCF, const Standard_Integer theCL,
                                const Standard_Integer theR0, const Standard_Integer theR1) const
  {
    return myNbCoordinates * std::max(theR1 - theR0 + 1, 0) + (theCF >= 2 ? 1 : 0) + (theCL >= 2 ? 1 : 0);
  }

  // Profile index of the combined system: the coordinate blocks one after the
  // other, then the full rows of the scales.
  void combinedIndex(const Standard_Integer theCF, const Standard_Integer theCL, const Standard_Integer theR0,
                     const Standard_Integer theR1, math_IntegerVector& theIndex) const
  {
    const Standard_Integer aM = theR1 - theR0 + 1;
    const Standard_Integer aN = combinedSize(theCF, theCL, theR0, theR1);
    Standard_Integer       aRow = 0, aLast = 0;
    if (aM >= 1)
    {
      math_IntegerVector aBlock(1, aM);
      searchIndex(theR0, theR1, aBlock);
      for (Standard_Integer c = 0; c < myNbCoordinates; ++c)
        for (Standard_Integer j = 1; j <= aM; ++j)
          theIndex(++aRow) = c * aBlock(aM) + aBlock(j);
      aLast = theIndex(aRow);
    }
    while (aRow < aN)
    {
      ++aRow;
      aLast += aRow;
      theIndex(aRow) = aLast;
    }
  }

  // theB[k] += theA[k] theR, and with S1 (S2) theS1[k] += theA[k] theU
  // (theS2[k] += theA[k] theW), for k < theNb: the same products and sums
  // as one entry at a time, two entries at a time.
  template <bool S1, bool S2>
  static void addScaled(const Standard_Integer theNb, const Standard_Real* theA, const Standard_Real theR,
                        const Standard_Real theU, const Standard_Real theW, Standard_Real* theB, Standard_Real* theS1,
                        Standard_Real* theS2)
  {
    Standard_Integer k = 0;
  #if defined(__SSE2__)
    const __m128d aR = _mm_set1_pd(theR), aU = _mm_set1_pd(theU), aW = _mm_set1_pd(theW);
    for (; k + 1 < theNb; k += 2)
    {
      const __m128d aA = _mm_loadu_pd(theA + k);
      _mm_storeu_pd(theB + k, _mm_add_pd(_mm_loadu_pd(theB + k), _mm_mul_pd(aA, aR)));
      if (S1)
        _mm_storeu_pd(theS1 + k, _mm_add_pd(_mm_loadu_pd(theS1 + k), _mm_mul_pd(aA, aU)));
      if (S2)
        _mm_storeu_pd(theS2 + k, _mm_add_pd(_mm_loadu_pd(theS2 + k), _mm_mul_pd(aA, aW)));
    }
  #endif
    for (; k < theNb; ++k)
    {
      theB[k] += theA[k] * theR;
      if (S1)
        theS1[k] += theA[k] * theU;
      if (S2)
        theS2[k] += theA[k] * theW;
    }
  }

  void makeCombined(const Standard_Integer theCF, const Standard_Integer theCL, const Standard_Integer theR0,
                    const Standard_Integer theR1, const math_IntegerVector& theIndex, math_Vector& theTAA,
                    math_Vector& theB) const
  {
    const Standard_Integer n   = myNbPoles;
    const Standard_Integer aM  = std::max(theR1 - theR0 + 1, 0);
    const Standard_Integer aN  = combinedSize(theCF, theCL, theR0, theR1);
    const Standard_Integer aT0 = theTAA.Lower() - 1;
    theTAA.Init(0.0);
    theB.Init(0.0);
    if (aM >= 1)
    {
      math_IntegerVector aBlock(1, aM);
      searchIndex(theR0, theR1, aBlock);
      math_Vector aBlockTAA(1, aBlock(aM));
      makeBlock(theR0, theR1, aBlock, aBlockTAA, nullptr);
      for (Standard_Integer c = 0; c < myNbCoordinates; ++c)
        for (Standard_Integer q = 1; q <= aBlock(aM); ++q)
          theTAA(aT0 + c * aBlock(aM) + q) = aBlockTAA(q);
    }
    const Standard_Boolean hasS1 = theCF >= 2, hasS2 = theCL >= 2;
    const Standard_Integer aS1 = hasS1 ? (hasS2 ? aN - 1 : aN) : 0;
    const Standard_Integer aS2 = hasS2 ? aN : 0;
    // The sums run over every fitted point, coordinate and pole of its
    // band: they are made on the raw storage, entry (r, col) of the full row
    // r at aTAA[theIndex(r) - r + col - 1], entry col of the right-hand side
    // at aB[col - 1] (the indices all lie in the system, by its layout).
    Standard_Real* const   aTAA    = theTAA.ChangeData();
    Standard_Real* const   aB      = theB.ChangeData();
    const Standard_Integer anOffS1 = hasS1 ? theIndex(aS1) - aS1 - 1 : 0;
    const Standard_Integer anOffS2 = hasS2 ? theIndex(aS2) - aS2 - 1 : 0;
    // The entries of the scales among themselves and their right-hand
    // sides are summed in registers, in the order they were summed in the
    // system, and stored once at the end (no other term reaches them).
    Standard_Real aS1S1 = hasS1 ? aTAA[anOffS1 + aS1] : 0.0, aBS1 = hasS1 ? aB[aS1 - 1] : 0.0;
    Standard_Real aS2S1 = hasS1 && hasS2 ? aTAA[anOffS2 + aS1] : 0.0;
    Standard_Real aS2S2 = hasS2 ? aTAA[anOffS2 + aS2] : 0.0, aBS2 = hasS2 ? aB[aS2 - 1] : 0.0;
    for (Standard_Integer i = myFirstFitPoint; i <= myLastFitPoint; ++i)
    {
      const Standard_Real aA  = (theCF >= 1 ? basis(i, 1) : 0.0) + (theCF >= 2 ? basis(i, 2) : 0.0);
      const Standard_Real aBb = (theCL >= 1 ? basis(i, n) : 0.0) + (theCL >= 2 ? basis(i, n - 1) : 0.0);
      const Standard_Integer aLo = std::max(theR0, bandFirst(i));
      const Standard_Integer aHi = std::min(theR1, bandLast(i));
      const Standard_Real    aB2 = hasS1 ? basis(i, 2) : 0.0;
      const Standard_Real    aBn = hasS2 ? basis(i, n - 1) : 0.0;
      // The basis of point i at pole j (j in its band) is aRow[j - aFirst].
      const Standard_Integer     aFirst = bandFirst(i);
      const Standard_Real* const aRow   = aLo <= aHi ? &myBasis(i, 1) : nullptr;
      // Coordinate c of the point, of the end points and of the end tangents
      // at index c of these rows.
      const Standard_Real* const aPi = &myPoints(i, 1) - 1;
      const Standard_Real* const aP0 = &myPoints(myFirstPoint, 1) - 1;
      const Standard_Real* const aP1 = &myPoints(myLastPoint, 1) - 1;
      const Standard_Real* const aT0 = hasS1 ? &myFirstTangents(myFirstTangents.Lower()) - 1 : nullptr;
      const Standard_Real* const aT1 = hasS2 ? &myLastTangents(myLastTangents.Lower()) - 1 : nullptr;
      for (Standard_Integer c = 1; c <= myNbCoordinates; ++c)
      {
        const Standard_Real aR = aPi[c] - aA * aP0[c] - aBb * aP1[c];
        const Standard_Real    aU    = hasS1 ? aB2 * aT0[c] : 0.0;
        const Standard_Real    aW    = hasS2 ? -aBn * aT1[c] : 0.0;
        const Standard_Integer aBase = (c - 1) * aM - theR0 + 1;
        if (aLo <= aHi)
        {
          // Column aBase + j of the right-hand side and of the rows of the
          // scales for the poles j = aLo..aHi, the basis values aRow[j - aFirst].
          const Standard_Real* const aRowLo = aRow + (aLo - aFirst);
          Standard_Real* const       aBLo   = aB + (aBase + aLo - 1);
          Standard_Real* const       aS1Lo  = hasS1 ? aTAA + (anOffS1 + aBase + aLo) : nullptr;
          Standard_Real* const       aS2Lo  = hasS2 ? aTAA + (anOffS2 + aBase + aLo) : nullptr;
          const Standard_Integer     aNb    = aHi - aLo + 1;
          if (hasS1 && hasS2)
            addScaled<true, true>(aNb, aRowLo, aR, aU, aW, aBLo, aS1Lo, aS2Lo);
          else if (hasS1)
            addScaled<true, false>(aNb, aRowLo, aR, aU, aW, aBLo, aS1Lo, aS2Lo);
          else if (hasS2)
            addScaled<false, true>(aNb, aRowLo, aR, aU, aW, aBLo, aS1Lo, aS2Lo);
          else
            addScaled<false, false>(aNb, aRowLo, aR, aU, aW, aBLo, aS1Lo, aS2Lo);
        }
        if (hasS1)
        {
          aS1S1 += aU * aU;
          aBS1 += aU * aR;
        }
        if (hasS2)
        {
          if (hasS1)
            aS2S1 += aU * aW;
          aS2S2 += aW * aW;
          aBS2 += aW * aR;
        }
      }
    }
    if (hasS1)
    {
      aTAA[anOffS1 + aS1] = aS1S1;
      aB[aS1 - 1]         = aBS1;
    }
    if (hasS2)
    {
      if (hasS1)
        aTAA[anOffS2 + aS1] = aS2S1;
      aTAA[anOffS2 + aS2] = aS2S2;
      aB[aS2 - 1]         = aBS2;
    }
  }

  // Poles theR0..theR1 of every coordinate and the scales of the tangency
  // ends (theCF, theCL at most 2) in one system.
  Standard_Boolean solveCombined(const Standard_Integer theCF, const Standard_Integer theCL,
                                 const Standard_Integer theR0, const Standard_Integer theR1)
  {
    const Standard_Integer aM = std::max(theR1 - theR0 + 1, 0);
    const Standard_Integer aN = combinedSize(theCF, theCL, theR0, theR1);
    math_IntegerVector     anIndex(1, aN);
    combinedIndex(theCF, theCL, theR0, theR1, anIndex);
    math_Vector aTAA(1, anIndex(aN));
    math_Vector aX(1, aN);
    makeCombined(theCF, theCL, theR0, theR1, anIndex, aTAA, aX);
    if (DACTCL_Decompose(aTAA, anIndex, 1.0e-20) != 0 || DACTCL_Solve(aTAA, aX, anIndex, 1.0e-20) != 0)
      return Standard_False;
    const Standard_Boolean hasS1 = theCF >= 2, hasS2 = theCL >= 2;
    if (hasS1)
      myFirstLambda = aX(hasS2 ? aN - 1 : aN);
    if (hasS2)
      myLastLambda = aX(aN);
    for (Standard_Integer c = 1; c <= myNbCoordinates; ++c)
    {
      for (Standard_Integer j = theR0; j <= theR1; ++j)
        myPoles(j, c) = aX((c - 1) * aM + j - theR0 + 1);
      if (hasS1)
        myPoles(2, c) = myPoints(myFirstPoint, c) + myFirstLambda * myFirstTangents(c);
      if (hasS2)
        myPoles(myNbPoles - 1, c) = myPoints(myLastPoint, c) - myLastLambda * myLastTangents(c);
    }
    return Standard_True;
  }

  // Squared distances of the fitted points to their curves into
  // myDistances, their sum, the largest 3D and 2D distances and, with
  // theGrad, the derivative of the sum with respect to each parameter.
  // The Dim coordinates of a curve at a point, theC[d] the sum over the
  // poles j = theLo..theHi of theA[j] theP[j * theStride + d], and with
  // WithD their derivatives theD[d] by theDA; each sum in the order of the
  // poles, two coordinates at a time.
  template <int Dim, bool WithD>
  static void poleSums(const Standard_Integer theLo, const Standard_Integer theHi, const Standard_Real* theA,
                       const Standard_Real* theDA, const Standard_Real* theP, const Standard_Integer theStride,
                       Standard_Real* theC, Standard_Real* theD)
  {
  #if defined(__SSE2__)
    __m128d       aC01 = _mm_setzero_pd(), aD01 = _mm_setzero_pd();
    Standard_Real aC2 = 0.0, aD2 = 0.0;
    for (Standard_Integer j = theLo; j <= theHi; ++j)
    {
      const Standard_Real* aPj  = theP + static_cast<std::ptrdiff_t>(j) * theStride;
      const __m128d        aP01 = _mm_loadu_pd(aPj);
      aC01                      = _mm_add_pd(aC01, _mm_mul_pd(_mm_set1_pd(theA[j]), aP01));
      if (Dim == 3)
        aC2 += theA[j] * aPj[2];
      if (WithD)
      {
        aD01 = _mm_add_pd(aD01, _mm_mul_pd(_mm_set1_pd(theDA[j]), aP01));
        if (Dim == 3)
          aD2 += theDA[j] * aPj[2];
      }
    }
    _mm_storeu_pd(theC, aC01);
    _mm_storeu_pd(theD, aD01);
    if (Dim == 3)
    {
      theC[2] = aC2;
      theD[2] = aD2;
    }
  #else
    for (Standard_Integer d = 0; d < Dim; ++d)
    {
      Standard_Real aC = 0.0, aD = 0.0;
      for (Standard_Integer j = theLo; j <= theHi; ++j)
      {
        aC += theA[j] * theP[static_cast<std::ptrdiff_t>(j) * theStride + d];
        if (WithD)
          aD += theDA[j] * theP[static_cast<std::ptrdiff_t>(j) * theStride + d];
      }
      theC[d] = aC;
      theD[d] = aD;
    }
  #endif
  }

  void measure(math_Vector* theGrad, Standard_Real& theF, Standard_Real& theMaxE3d, Standard_Real& theMaxE2d)
  {
    theF = theMaxE3d = theMaxE2d = 0.0;
    myDistancesRooted            = Standard_False;
    const Standard_Integer aNbCurves = myNbP3d + myNbP2d;
    const Standard_Integer aNbCol    = myPoles.ColNumber();
    const Standard_Real* const aP    = &myPoles(1, 1) - aNbCol - 1;
    for (Standard_Integer i = myFirstFitPoint; i <= myLastFitPoint; ++i)
    {
      const Standard_Integer     aLo = bandFirst(i), aHi = bandLast(i);
      // Pole j's values at the point are aA[j - aSpan] and aDA[j - aSpan].
      const Standard_Real* const aA    = &myBasis(i, 1) - 1;
      const Standard_Real* const aDA   = &myBasisDerivatives(i, 1) - 1;
      const Standard_Integer     aSpan = mySpanIndex(i);
      const Standard_Real* const aQ  = &myPoints(i, 1) - 1;
      Standard_Integer           aCol = 1;
      for (Standard_Integer q = 1; q <= aNbCurves; ++q)
      {
        const Standard_Integer aDim = q <= myNbP3d ? 3 : 2;
        // Pole j, coordinate aCol at aP[j * aNbCol + aCol].
        Standard_Real aC[3] = {0.0, 0.0, 0.0}, aD[3] = {0.0, 0.0, 0.0};
        if (aDim == 3)
        {
          if (theGrad != nullptr)
            poleSums<3, true>(aLo, aHi, aA - aSpan, aDA - aSpan, aP + aCol, aNbCol, aC, aD);
          else
            poleSums<3, false>(aLo, aHi, aA - aSpan, aDA - aSpan, aP + aCol, aNbCol, aC, aD);
        }
        else if (theGrad != nullptr)
          poleSums<2, true>(aLo, aHi, aA - aSpan, aDA - aSpan, aP + aCol, aNbCol, aC, aD);
        else
          poleSums<2, false>(aLo, aHi, aA - aSpan, aDA - aSpan, aP + aCol, aNbCol, aC, aD);
        Standard_Real e = 0.0, g = 0.0;
        for (Standard_Integer d = 0; d < aDim; ++d, ++aCol)
        {
          const Standard_Real aDiff = aC[d] - aQ[aCol];
          e += aDiff * aDiff;
          g += aD[d] * aDiff;
        }
        Standard_Real& aMax = aDim == 3 ? theMaxE3d : theMaxE2d;
        if (e > aMax || e != e)
          aMax = e;
        myDistances(i, q) = e;
        theF += e;
        if (theGrad != nullptr)
          (*theGrad)(i) += 2.0 * g;
      }
    }
    theMaxE3d = std::sqrt(theMaxE3d);
    theMaxE2d = std::sqrt(theMaxE2d);
  }

  AppParCurves_Constraint          myFirstConstraint;
  AppParCurves_Constraint          myLastConstraint;
  AppParCurves_MultiBSpCurve       myCurve;
  Handle(TColStd_HArray1OfReal)    myKnots;
  Handle(TColStd_HArray1OfInteger) myMults;
  math_Matrix                      myPoles;
  math_Matrix                      myBasis;
  math_Matrix                      myBasisDerivatives;
  math_Matrix                      myReducedPoints;
  math_Matrix                      myPoints;
  math_Vector                      myFlatKnots;
  math_Vector                      myFirstTangents;
  math_Vector                      myFirstCurvatures;
  math_Vector                      myLastTangents;
  math_Vector                      myLastCurvatures;
  math_Matrix                      myDistances;
  math_IntegerVector               mySpanIndex;
  Standard_Real                    myFirstLambda;
  Standard_Real                    myLastLambda;
  Standard_Integer                 myFirstFitPoint;
  Standard_Integer                 myLastFitPoint;
  Standard_Integer                 myNbEquations;
  Standard_Integer                 myNbUnknowns;
  Standard_Integer                 myNbCoordinates;
  Standard_Integer                 myFirstPoint;
  Standard_Integer                 myLastPoint;
  Standard_Integer                 myFirstFreePole;
  Standard_Integer                 myLastFreePole;
  Standard_Integer                 myNbP2d;
  Standard_Integer                 myNbP3d;
  Standard_Integer                 myNbPoles;
  Standard_Integer                 myDegree;
  Standard_Boolean                 myDone;
  Standard_Boolean                 myDistancesRooted;
  Standard_Boolean                 myReady;
};

#endif
