/*
 * Builds a surface that meets curve and point constraints as a Plate deformation added to an
 * initial surface. Perform takes the caller's surface or lets ComputeSurfInit make one, gives the
 * constraints 2D images on it, and finds with Intersect where curves must not both be loaded. It
 * then repeats a round: Discretise chooses parameters, LoadCurve and LoadPoint turn them into
 * plate constraints, solve computes the plate, and VerifSurface measures the gaps and raises the
 * point numbers of curves that miss their criteria. The steps share initialSurface, currentPlate
 * and the sampled parameters, so their order matters, and the error and contour queries are meant
 * for after Perform.
 */
#include <GeomPlate_BuildPlateSurface.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Approx_CurveOnSurface.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <GeomPlate_BuildAveragePlane.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dInt_GInter.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <Law_Interpol.hxx>
#include <LocalAnalysis_SurfaceContinuity.hxx>
#include <Plate_D1.hxx>
#include <Plate_D2.hxx>
#include <Plate_FreeGtoCConstraint.hxx>
#include <Plate_GtoCConstraint.hxx>
#include <Plate_PinpointConstraint.hxx>
#include <Precision.hxx>
#include <ProjLib_CompProjectedCurve.hxx>
#include <ProjLib_HCompProjectedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_Failure.hxx>
#include <Standard_RangeError.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_SequenceOfVec.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const char* const THE_ITERATIONS = "GeomPlate :  Number of iteration must be >= 1";
const char* const THE_ABORT      = "GeomPlate : abort calcul of Plate.";

// Samples per curve for the initial surface, and the tolerances of its
// comparisons of normals.
const Standard_Integer THE_NB_SAMPLES = 20;
// Serves both as a length tolerance and as an angle in radians wherever unit normals are compared
// or passed to HalfSpace.
const Standard_Real    THE_NORMAL_TOL = 0.001;

// The normal D1U ^ D1V, or false when it has no direction.
Standard_Boolean normalOf(const gp_Vec& theD1U, const gp_Vec& theD1V, gp_Vec& theN)
{
  // theN is overwritten even when the answer is false, and it keeps the length of the cross
  // product; a caller that needs a unit normal has to normalise it.
  theN = theD1U.Crossed(theD1V);
  return theN.Magnitude() > gp::Resolution();
}

// The angle between two normals folded into [0, pi/2], 0 when either has
// no direction.
Standard_Real foldedAngle(const gp_Vec& theN1, const gp_Vec& theN2)
{
  // gp_Vec::Angle raises an exception for a vector without length, so this test has to come first.
  if (theN1.Magnitude() <= gp::Resolution() || theN2.Magnitude() <= gp::Resolution())
    return 0.0;
  // Two surfaces that touch with opposite orientations count as tangent: an angle of 3.0 becomes
  // about 0.14, and an angle of pi becomes 0.
  const Standard_Real anA = theN1.Angle(theN2);
  return anA > M_PI / 2 ? M_PI - anA : anA;
}

// The rectangle (Umin, Umax) x (Vmin, Vmax) widened by its own size on each
// side, on the plane.
Handle(Geom_Surface) widenedPlane(const GeomPlate_BuildAveragePlane& thePlane)
{
  Standard_Real u1, u2, v1, v2;
  thePlane.MinMaxBox(u1, u2, v1, v2);
  // A box from 0 to 10 gives a rectangle from -10 to 20, which leaves room around the sampled
  // points for whatever is projected later.
  const Standard_Real du = u2 - u1, dv = v2 - v1;
  return new Geom_RectangularTrimmedSurface(thePlane.Plane(), u1 - du, u2 + du, v1 - dv, v2 + dv, Standard_True,
                                            Standard_True);
}

// The parameters of the contour of one curve: t1, then for each interval
// its quarter, middle and three-quarter points and its end.
void contourParameters(const TColStd_SequenceOfReal& theT, std::vector<Standard_Real>& theU)
{
  // Samples 0 and 1 give 0, 0.25, 0.5, 0.75, 1, and n samples give 4(n - 1) + 1 values. A single
  // sample gives itself, and an empty list gives an empty result, since theU is cleared before the
  // test.
  theU.clear();
  const Standard_Integer aN = theT.Length();
  if (aN == 0)
    return;
  theU.push_back(theT(1));
  for (Standard_Integer j = 1; j < aN; ++j)
  {
    const Standard_Real a = theT(j), b = theT(j + 1);
    theU.push_back((3.0 * a + b) / 4.0);
    theU.push_back((a + b) / 2.0);
    theU.push_back((a + 3.0 * b) / 4.0);
    theU.push_back(b);
  }
}

// True when U lies strictly inside one of the intervals (pairs) of theSeq.
Standard_Boolean insideInterval(const TColStd_SequenceOfReal& theSeq, const Standard_Real U)
{
  // The pairs stand in the order in which crossings were found and may overlap, so the scan goes
  // on until one matches. A value equal to a bound counts as outside.
  for (Standard_Integer l = 1; l + 1 <= theSeq.Length(); l += 2)
    if (U > theSeq(l) && U < theSeq(l + 1))
      return Standard_True;
  return Standard_False;
}

// Adds the pair in the layout insideInterval reads: lower bound at an odd index, upper bound right
// after it. The interval is not clipped to the range of the curve, which does no harm because only
// parameters of the curve are looked up in it.
void appendInterval(TColStd_SequenceOfReal& theSeq, const Standard_Real U, const Standard_Real R)
{
  theSeq.Append(U - R);
  theSeq.Append(U + R);
}

// The inverse of a permutation held in an array 1..n.
Handle(TColStd_HArray1OfInteger) inverted(const Handle(TColStd_HArray1OfInteger)& thePerm)
{
  // Each value 1..n must occur exactly once, otherwise some entries of the result are never set.
  // For example (1, 3, 4, 2) becomes (1, 4, 2, 3).
  Handle(TColStd_HArray1OfInteger) anInv = new TColStd_HArray1OfInteger(1, thePerm->Length());
  for (Standard_Integer i = 1; i <= thePerm->Length(); ++i)
    anInv->SetValue(thePerm->Value(i), i);
  return anInv;
}

// The starting value of curvePositions before CourbeJointive, which swaps its entries together
// with the curves.
Handle(TColStd_HArray1OfInteger) identity(const Standard_Integer theN)
{
  Handle(TColStd_HArray1OfInteger) anId = new TColStd_HArray1OfInteger(1, theN);
  for (Standard_Integer i = 1; i <= theN; ++i)
    anId->SetValue(i, i);
  return anId;
}

// The first and second derivatives of a surface as plate records.
Plate_D1 plateD1(const gp_Vec& theDu, const gp_Vec& theDv)
{
  return Plate_D1(theDu.XYZ(), theDv.XYZ());
}

// Geom_Surface::D2 gives Duu, Dvv, Duv; the record holds Duu, Duv, Dvv.
Plate_D2 plateD2(const gp_Vec& theDuu, const gp_Vec& theDvv, const gp_Vec& theDuv)
{
  return Plate_D2(theDuu.XYZ(), theDuv.XYZ(), theDvv.XYZ());
}
} // namespace

//=================================================================================================
// Construction and set-up
//=================================================================================================

void GeomPlate_BuildPlateSurface::setUp(const Standard_Integer Degree, const Standard_Integer NbPtsCur,
                                        const Standard_Integer NbIter, const Standard_Real Tol2d,
                                        const Standard_Real Tol3d, const Standard_Real TolAng,
                                        const Standard_Boolean Anisotropie)
{
  // Only stores the settings and creates empty constraint lists; the checks on the number of
  // iterations and the degree stay in the constructors.
  curveConstraints = new GeomPlate_HSequenceOfCurveConstraint();
  pointConstraints = new GeomPlate_HSequenceOfPointConstraint();
  useAnisotropy    = Anisotropie;
  degree           = Degree;
  pointsPerCurve   = NbPtsCur;
  nbIterations     = NbIter;
  tolerance2d      = Tol2d;
  tolerance3d      = Tol3d;
  angularTolerance = TolAng;
}

GeomPlate_BuildPlateSurface::GeomPlate_BuildPlateSurface(const Handle(TColStd_HArray1OfInteger)&          NPoints,
                                                         const Handle(GeomPlate_HArray1OfHCurveOnSurface)& TabCurve,
                                                         const Handle(TColStd_HArray1OfInteger)&          Tang,
                                                         const Standard_Integer Degree,
                                                         const Standard_Integer NbIter, const Standard_Real Tol2d,
                                                         const Standard_Real Tol3d, const Standard_Real TolAng,
                                                         const Standard_Real, const Standard_Boolean Anisotropie)
{
  // The 0 for pointsPerCurve makes Perform skip CalculNbPtsInit, so the numbers in NPoints remain
  // the starting numbers of points of the curves.
  setUp(Degree, 0, NbIter, Tol2d, Tol3d, TolAng, Anisotropie);
  if (NbIter < 1)
    Standard_ConstructionError::Raise(THE_ITERATIONS);
  if (TabCurve.IsNull() || TabCurve->Length() == 0)
    Standard_ConstructionError::Raise("GeomPlate : the bounds Array is null");
  if (Tang.IsNull() || Tang->Length() == 0)
    Standard_ConstructionError::Raise("GeomPlate : the constraints Array is null");
  const Standard_Integer aNb = TabCurve->Length();
  // The lengths are compared before any element is read, because the loops below run over all
  // three arrays with one offset.
  if (Tang->Length() != aNb || NPoints.IsNull() || NPoints->Length() != aNb)
    Standard_DimensionMismatch::Raise("");
  Standard_Integer aTotal = 0;
  for (Standard_Integer i = 0; i < aNb; ++i)
    aTotal += NPoints->Value(NPoints->Lower() + i);
  if (aTotal == 0)
    Standard_ConstructionError::Raise(
        "GeomPlate : the resolution is impossible if the number of constraints points is 0");
  if (Degree < 2)
    Standard_ConstructionError::Raise("GeomPlate ; the degree resolution must be upper of 2");
  // The arrays are matched by offset from their own lower bounds, so a TabCurve indexed 1..3 can
  // go with a Tang indexed 0..2.
  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    Handle(GeomPlate_CurveConstraint) aC =
        new GeomPlate_CurveConstraint(TabCurve->Value(TabCurve->Lower() + i), Tang->Value(Tang->Lower() + i),
                                      NPoints->Value(NPoints->Lower() + i), 0.0001, 0.01, 0.1);
    curveConstraints->Append(aC);
  }
}

GeomPlate_BuildPlateSurface::GeomPlate_BuildPlateSurface(const Handle(Geom_Surface)& Surf,
                                                         const Standard_Integer Degree,
                                                         const Standard_Integer NbPtsCur,
                                                         const Standard_Integer NbIter, const Standard_Real Tol2d,
                                                         const Standard_Real Tol3d, const Standard_Real TolAng,
                                                         const Standard_Real, const Standard_Boolean Anisotropie)
{
  setUp(Degree, NbPtsCur, NbIter, Tol2d, Tol3d, TolAng, Anisotropie);
  LoadInitSurface(Surf);
  if (NbIter < 1)
    Standard_ConstructionError::Raise(THE_ITERATIONS);
  if (Degree < 2)
    Standard_ConstructionError::Raise("GeomPlate : the degree resolution must be upper of 2");
}

GeomPlate_BuildPlateSurface::GeomPlate_BuildPlateSurface(const Standard_Integer Degree,
                                                         const Standard_Integer NbPtsCur,
                                                         const Standard_Integer NbIter, const Standard_Real Tol2d,
                                                         const Standard_Real Tol3d, const Standard_Real TolAng,
                                                         const Standard_Real, const Standard_Boolean Anisotropie)
{
  // No surface is loaded here; LoadInitSurface can still supply one before Perform.
  setUp(Degree, NbPtsCur, NbIter, Tol2d, Tol3d, TolAng, Anisotropie);
  if (NbIter < 1)
    Standard_ConstructionError::Raise(THE_ITERATIONS);
  if (Degree < 2)
    Standard_ConstructionError::Raise("GeomPlate : the degree resolution must be upper of 2");
}

void GeomPlate_BuildPlateSurface::Init()
{
  curveConstraints->Clear();
  pointConstraints->Clear();
  curveConstraints = new GeomPlate_HSequenceOfCurveConstraint();
  pointConstraints = new GeomPlate_HSequenceOfPointConstraint();
  // Nothing of the last build is carried over to the next one.
  initialSurface         = callerSurface;
  // ComputeSurfInit can put its own surface into initialSurface and mark it as given. Without this
  // return to what the caller loaded, the next build would start from a surface made for the
  // previous constraints.
  initialSurfaceGiven    = callerSurfaceGiven;
  planarInitialSurface.Nullify();
  resultSurface.Nullify();
  currentPlate.Init();
  firstPlate.Init();
  sampleParameters.Nullify();
  loadedParameters.Nullify();
  curveSenses.Nullify();
  curvePositions.Nullify();
  // To Perform, 0 means that all the curves are bounds.
  nbBounds               = 0;
  // ComputeSurfInit only ever clears this flag, so it has to be set again here, or the next build
  // would load its tangency constraints in the free form.
  initialSurfaceAccepted = Standard_True;
  freeConstraints        = Standard_False;
  maxG0Error = maxG1Error = maxG2Error = 0.0;
}

void GeomPlate_BuildPlateSurface::LoadInitSurface(const Handle(Geom_Surface)& Surf)
{
  // The surface is stored twice: initialSurface is the working one, which a build may replace, and
  // callerSurface is the one that Init restores.
  initialSurface      = Surf;
  initialSurfaceGiven = Standard_True;
  callerSurface       = Surf;
  callerSurfaceGiven  = Standard_True;
}

void GeomPlate_BuildPlateSurface::Add(const Handle(GeomPlate_CurveConstraint)& Cont)
{
  // The constraint is shared with the caller through the handle, and the build writes into it: its
  // 2D curve, and its number of points as rounds of refinement go on.
  curveConstraints->Append(Cont);
}

void GeomPlate_BuildPlateSurface::Add(const Handle(GeomPlate_PointConstraint)& Cont)
{
  pointConstraints->Append(Cont);
}

//=================================================================================================
// Accessors
//=================================================================================================

Handle(GeomPlate_CurveConstraint) GeomPlate_BuildPlateSurface::CurveConstraint(const Standard_Integer Order) const
{
  // Order is the place in the current list, starting at 1. CourbeJointive may have moved the
  // curves, so after Perform this can differ from the order of Add; the method Order gives the
  // link between the two.
  return curveConstraints->Value(Order);
}

Handle(GeomPlate_PointConstraint) GeomPlate_BuildPlateSurface::PointConstraint(const Standard_Integer Order) const
{
  // The build does not reorder the points, so Order is their order of Add.
  return pointConstraints->Value(Order);
}

// Gives the senses in the order of Add, 0 for a curve run forwards along the boundary and 1 for
// one run backwards. After Perform, curvePositions(i) is the present place of the curve added as
// number i, while curveSenses is indexed by present place, hence the double lookup. The result is
// a null handle without curves or before the curves were ordered.
Handle(TColStd_HArray1OfInteger) GeomPlate_BuildPlateSurface::Sense() const
{
  const Standard_Integer aNC = curveConstraints->Length();
  if (aNC == 0 || curvePositions.IsNull() || curveSenses.IsNull())
    return Handle(TColStd_HArray1OfInteger)();
  Handle(TColStd_HArray1OfInteger) aSense = new TColStd_HArray1OfInteger(1, aNC);
  for (Standard_Integer i = 1; i <= aNC; ++i)
    aSense->SetValue(i, curveSenses->Value(curvePositions->Value(i)));
  return aSense;
}

// As in Sense, the result follows the order of Add. An element is a null handle when the curve
// could not be projected as a whole.
Handle(TColGeom2d_HArray1OfCurve) GeomPlate_BuildPlateSurface::Curves2d() const
{
  const Standard_Integer aNC = curveConstraints->Length();
  if (aNC == 0 || curvePositions.IsNull())
    return Handle(TColGeom2d_HArray1OfCurve)();
  Handle(TColGeom2d_HArray1OfCurve) aC2d = new TColGeom2d_HArray1OfCurve(1, aNC);
  for (Standard_Integer i = 1; i <= aNC; ++i)
    aC2d->SetValue(i, curveConstraints->Value(curvePositions->Value(i))->Curve2dOnSurf());
  return aC2d;
}

Handle(TColStd_HArray1OfInteger) GeomPlate_BuildPlateSurface::Order() const
{
  const Standard_Integer aNC = curveConstraints->Length();
  if (aNC == 0 || curvePositions.IsNull())
    return Handle(TColStd_HArray1OfInteger)();
  Handle(TColStd_HArray1OfInteger) anOrder = new TColStd_HArray1OfInteger(1, aNC);
  for (Standard_Integer i = 1; i <= aNC; ++i)
    anOrder->SetValue(curvePositions->Value(i), i);
  // This inverts curvePositions once more, so entry k is the number in the order of Add of the
  // curve now at place k. With four curves added as A, B, C, D and chained as A, C, D, B,
  // curvePositions is (1, 4, 2, 3) and the result is (1, 3, 4, 2).
  return anOrder;
}

// Measures one curve afresh against resultSurface and gives its largest value: theMeasure 0 for
// distance, 1 for angle, any other value for curvature. Index is the present place of the curve in
// the list, and the answer is 0 as long as nothing was built.
Standard_Real GeomPlate_BuildPlateSurface::curveError(const Standard_Integer Index,
                                                      const Standard_Integer theMeasure)
{
  curveConstraints->Value(Index); // raises outside the sequence
  if (sampleParameters.IsNull() || resultSurface.IsNull())
    return 0.0;
  const Standard_Integer k = sampleParameters->Value(Index).Length();
  // n is one more than the number of measures and must follow the same rule as in
  // EcartContraintesMil, which writes entries 1 to n - 1. Five samples give 4 middles; one or two
  // samples give 3 measures.
  const Standard_Integer n = k < 3 ? 4 : k;
  // The arrays start at 0 because EcartContraintesMil writes nothing for a curve whose order is
  // not 0, 1 or 2.
  Handle(TColStd_HArray1OfReal) aD = new TColStd_HArray1OfReal(1, n - 1, 0.0);
  Handle(TColStd_HArray1OfReal) anA = new TColStd_HArray1OfReal(1, n - 1, 0.0);
  Handle(TColStd_HArray1OfReal) aK = new TColStd_HArray1OfReal(1, n - 1, 0.0);
  EcartContraintesMil(Index, aD, anA, aK);
  const Handle(TColStd_HArray1OfReal)& aM = theMeasure == 0 ? aD : (theMeasure == 1 ? anA : aK);
  Standard_Real aMax = 0.0;
  for (Standard_Integer l = 1; l < n; ++l)
    aMax = std::max(aMax, aM->Value(l));
  return aMax;
}

Standard_Real GeomPlate_BuildPlateSurface::G0Error(const Standard_Integer Index)
{
  return curveError(Index, 0);
}

Standard_Real GeomPlate_BuildPlateSurface::G1Error(const Standard_Integer Index)
{
  return curveError(Index, 1);
}

Standard_Real GeomPlate_BuildPlateSurface::G2Error(const Standard_Integer Index)
{
  return curveError(Index, 2);
}

//=================================================================================================
// Main loop
//=================================================================================================

void GeomPlate_BuildPlateSurface::initProjector()
{
  // To be called again each time initialSurface changes, since ProjectPoint works with the
  // projector prepared here and would otherwise give parameters on the former surface.
  Standard_Real u1, u2, v1, v2;
  initialSurface->Bounds(u1, u2, v1, v2);
  // Held in a member so that the adaptor stays alive for as long as the projector may use it.
  projectorSurface = new GeomAdaptor_HSurface(initialSurface);
  // The parameter steps that correspond to tolerance3d on this surface; ProjectedCurve uses them
  // as tolerances too.
  uResolution      = projectorSurface->ChangeSurface().UResolution(tolerance3d);
  vResolution      = projectorSurface->ChangeSurface().VResolution(tolerance3d);
  projector.Initialize(projectorSurface->ChangeSurface(), u1, u2, v1, v2, uResolution, vResolution);
}

// An unsolved plate ends the build with an exception, so the callers never make a resultSurface
// from it.
void GeomPlate_BuildPlateSurface::solve(const Standard_Integer theOrder)
{
  currentPlate.SolveTI(theOrder, ComputeAnisotropie());
  if (!currentPlate.IsDone())
    Standard_Failure::Raise(THE_ABORT);
}

// With theAll false, a curve that already has a 2D curve keeps it, for instance one set by the
// caller. With theTest true the method stops at the first failure, and the curves before it
// already hold their new 2D curves; a caller that then changes the surface must project with
// theAll true.
Standard_Boolean GeomPlate_BuildPlateSurface::projectCurves(const Standard_Boolean theAll,
                                                            const Standard_Boolean theTest)
{
  for (Standard_Integer i = 1; i <= curveConstraints->Length(); ++i)
  {
    const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(i);
    if (!theAll && !aC->Curve2dOnSurf().IsNull())
      continue;
    Handle(Geom2d_Curve) aC2d = ProjectCurve(aC->Curve3d());
    if (theTest && aC2d.IsNull())
      return Standard_False;
    // Without theTest a failed projection is stored as a null curve, and pointOnSurface then
    // projects the points of that curve one by one.
    aC->SetCurve2dOnSurf(aC2d);
  }
  return Standard_True;
}

// With theAll true the 2D positions are computed again even where they exist, which is needed once
// the surface under them has changed. A point that cannot be projected raises an exception in
// ProjectPoint.
void GeomPlate_BuildPlateSurface::projectPoints(const Standard_Boolean theAll)
{
  for (Standard_Integer j = 1; j <= pointConstraints->Length(); ++j)
  {
    const Handle(GeomPlate_PointConstraint)& aPC = pointConstraints->Value(j);
    if (theAll || !aPC->HasPnt2dOnSurf())
    {
      gp_Pnt aP;
      aPC->D0(aP);
      aPC->SetPnt2dOnSurf(ProjectPoint(aP));
    }
  }
}

// Runs the whole build. It raises an exception when there is no constraint, when no initial plane
// can be found or when the plate cannot be solved, but not when the criteria are still missed
// after nbIterations rounds: the last surface is then the result, and the error queries tell how
// good it is.
void GeomPlate_BuildPlateSurface::Perform()
{
  const Standard_Integer aNC = curveConstraints->Length();
  const Standard_Integer aNP = pointConstraints->Length();
  if (nbBounds < 0 || nbBounds > aNC)
    Standard_ConstructionError::Raise("GeomPlate : the number of bounds exceeds the number of curves");
  if (nbBounds == 0)
    nbBounds = aNC;
  // Empties the plate before anything is loaded, as constraints of an earlier build would be
  // solved along with the new ones.
  currentPlate.Init();
  if (aNC == 0 && aNP == 0)
    Standard_RangeError::Raise("GeomPlate : The number of constraints is null.");

  // Initial surface and boundary order.
  if (!initialSurfaceGiven)
    ComputeSurfInit();
  else if (aNC >= 2)
  {
    // CourbeJointive needs a starting permutation to swap in. It leaves the number of Add for each
    // place; the inversion afterwards turns this into the place for each number, which is the form
    // the accessors read.
    curvePositions = identity(aNC);
    // The answer about closure is not needed with a given surface; the call is made for the order
    // and the senses of the curves.
    CourbeJointive(tolerance3d);
    curvePositions = inverted(curvePositions);
  }
  else if (aNC == 1)
  {
    // A single curve has nothing to be chained to: it is at place 1 and runs forwards.
    curveSenses    = new TColStd_HArray1OfInteger(1, 1, 0);
    curvePositions = new TColStd_HArray1OfInteger(1, 1, 1);
  }
  // Follows the choice of the surface and comes before the points are projected, which need the
  // projector.
  initProjector();

  // Projection of the curves; when one fails, the approximated first plate
  // and then the plane are tried.  A surface is changed only when there is
  // one to change to.
  if (!projectCurves(Standard_False, Standard_True))
  {
    Standard_Boolean isProjected = Standard_False;
    if (!resultSurface.IsNull())
    {
      // resultSurface is a plate from an earlier solve, such as the one ComputeSurfInit makes when
      // it refuses its plane. It is approximated as there, but with a larger enlargement, 1.3
      // instead of 1.1, to give the curves more room.
      GeomPlate_MakeApprox anApprox(resultSurface, tolerance3d, 1, 3, 15 * tolerance3d, -1, GeomAbs_C0, 1.3);
      initialSurface = anApprox.Surface();
      initProjector();
      isProjected = projectCurves(Standard_True, Standard_True);
      // The 2D positions of the points belong to the surface just replaced, so all of them are
      // computed again.
      if (isProjected)
        projectPoints(Standard_True);
    }
    if (!isProjected)
    {
      if (!planarInitialSurface.IsNull())
      {
        initialSurface = planarInitialSurface;
        initProjector();
        // All curves are projected again, because the attempt above may have left some with 2D
        // curves on the approximated surface. Failures are now accepted and handled point by
        // point.
        projectCurves(Standard_True, Standard_False);
      }
      else
        projectCurves(Standard_False, Standard_False);
    }
  }

  projectPoints(Standard_False);
  if (aNC > 0 && pointsPerCurve != 0)
    CalculNbPtsInit();

  // For each curve, the parameter intervals where nothing is loaded, and those where the position
  // is loaded without the tangency. They are found once, before the loop, because the rounds
  // change the numbers of points and not the 2D curves.
  Handle(GeomPlate_HArray1OfSequenceOfReal) aCrossing, aTangency;
  if (aNC > 0)
  {
    aCrossing = new GeomPlate_HArray1OfSequenceOfReal(1, aNC);
    aTangency = new GeomPlate_HArray1OfSequenceOfReal(1, aNC);
    Intersect(aCrossing, aTangency);
  }
  // When the plane was refused, tangency is loaded in the free form in the first round and
  // corrected in later ones; see LoadCurve.
  freeConstraints = !initialSurfaceAccepted;

  Standard_Integer aCounter  = 0;
  Standard_Boolean aFinished = Standard_False;
  do
  {
    // Counts from 1, and both LoadCurve and VerifSurface treat round 1 specially.
    ++aCounter;
    if (aNC > 0)
    {
      // Must come before LoadCurve, which reads the parameters chosen here. It also loads some
      // positions into currentPlate itself, so the plate has to be empty at this point and must
      // not be emptied between the two calls.
      Discretise(aCrossing, aTangency);
      LoadCurve(aCounter, 2);
      if (aNP > 0)
        LoadPoint(aCounter, 2);
    }
    else
      LoadPoint(aCounter, 2);
    solve(degree);
    resultSurface = new GeomPlate_Surface(initialSurface, currentPlate);
    Standard_Real u1, u2, v1, v2;
    // The box has to be read before VerifSurface, which empties the plate when it asks for another
    // round.
    currentPlate.UVBox(u1, u2, v1, v2);
    resultSurface->SetBounds(u1, u2, v1, v2);
    // VerifSurface stands first in the condition, so it runs in the last allowed round as well and
    // the maximum errors describe the final surface. With points alone there is no number of
    // samples to raise, so one round is enough.
    if (aNC > 0)
      aFinished = VerifSurface(aCounter) || aCounter >= nbIterations;
    else
      aFinished = Standard_True;
  } while (!aFinished);
}

//=================================================================================================
// Initial surface
//=================================================================================================

Standard_Boolean GeomPlate_BuildPlateSurface::IsOrderG1() const
{
  // True also for an empty list. A curve of order -1 makes it false just as one of order 0 does.
  for (Standard_Integer i = 1; i <= curveConstraints->Length(); ++i)
    if (curveConstraints->Value(i)->Order() < 1)
      return Standard_False;
  return Standard_True;
}

// Makes the initial surface in up to three steps. For a closed boundary with tangency it looks for
// a plane that sees all the normals from one side; failing that, it takes the average plane of
// sampled points. If the normals did not fit, or a curve climbs too steeply out of the plane, it
// solves a first plate of positions on the plane and uses the approximation of that plate instead.
void GeomPlate_BuildPlateSurface::ComputeSurfInit()
{
  const Standard_Integer aNC = curveConstraints->Length();
  const Standard_Integer aNP = pointConstraints->Length();
  const Standard_Integer aNS = THE_NB_SAMPLES;

  if (aNC > 0)
    curvePositions = identity(aNC);
  // CourbeJointive reads the first curve and swaps in curvePositions, so it is called only when
  // there are curves and after the permutation is set.
  const Standard_Boolean isClosed = aNC > 0 && CourbeJointive(tolerance3d);

  // The parameter of sample k of curve i, run along the boundary.
  auto aSample = [&](const Standard_Integer i, const Standard_Integer k) {
    const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(i);
    const Standard_Real u1 = aC->FirstParameter(), u2 = aC->LastParameter();
    // On a range of 2 to 6, k = 5 gives 3 for a forward curve and 5 for a reversed one. With k = 0
    // the sample is thus always the end that joins the previous curve.
    if (!curveSenses.IsNull() && curveSenses->Value(i) == 1)
      return u2 + k * (u1 - u2) / aNS;
    return u1 + k * (u2 - u1) / aNS;
  };

  // The NOption of GeomPlate_BuildAveragePlane. The value 3 used below is a local mark for the
  // plane that sees all normals, and it is not passed on.
  Standard_Integer aNormalOption = 2;
  const Standard_Integer aPlaneOption = 2;

  // A plane that sees all the normals of the constraints from one side.
  if (isClosed && IsOrderG1())
  {
    aNormalOption                    = 3;
    // A curve fills 21 places, both ends included, and a point constraint fills one. When the
    // search stops early the array stays partly filled, but it is then not used.
    Handle(TColgp_HArray1OfPnt) aPts = new TColgp_HArray1OfPnt(1, (aNS + 1) * aNC + aNP);
    TColgp_SequenceOfVec        aNormals, aNewNormals;
    GeomPlate_SequenceOfAij     aBset;
    gp_Vec                      aPrevious(0, 0, 0);
    Standard_Boolean            isHalfSpace = Standard_True;
    Standard_Integer            anIndex     = 0;
    // Keeps nearly equal normals out of the half-space test, looking both at the accepted ones and
    // at those waiting for it. The null vectors that HalfSpace leaves in aNormals do not match, as
    // their length is too far from 1.
    auto isKnown = [&](const gp_Vec& theN) {
      for (Standard_Integer l = 1; l <= aNormals.Length(); ++l)
        if (aNormals(l).IsEqual(theN, THE_NORMAL_TOL, THE_NORMAL_TOL))
          return Standard_True;
      for (Standard_Integer l = 1; l <= aNewNormals.Length(); ++l)
        if (aNewNormals(l).IsEqual(theN, THE_NORMAL_TOL, THE_NORMAL_TOL))
          return Standard_True;
      return Standard_False;
    };
    for (Standard_Integer i = 1; i <= aNC && isHalfSpace; ++i)
    {
      const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(i);
      aNewNormals.Clear();
      gp_Pnt           aP;
      gp_Vec           aV1, aV2, aN;
      Standard_Boolean isReversed = Standard_False;
      if (i > 1 && aC->Order() >= 1)
      {
        aC->D1(aSample(i, 0), aP, aV1, aV2);
        // The surfaces on two neighbouring curves may be oriented oppositely. The start of this
        // curve is the end of the previous one, so opposite normals there mean that all normals of
        // this curve are to be reversed. A corner with another angle, say 2 radians, is left
        // alone.
        if (normalOf(aV1, aV2, aN) && aPrevious.Magnitude() > gp::Resolution())
          isReversed = aPrevious.Angle(aN) >= M_PI - THE_NORMAL_TOL;
      }
      gp_Vec aLast(0, 0, 0);
      for (Standard_Integer k = 0; k <= aNS; ++k)
      {
        const Standard_Real u = aSample(i, k);
        // With 20 samples the normal is taken at k = 0, 5, 10, 15 and 20, that is five times per
        // curve, while the position is taken at all 21.
        if (aC->Order() < 1 || k % (aNS / 4) != 0)
        {
          aC->D0(u, aP);
          aPts->SetValue(++anIndex, aP);
          continue;
        }
        aC->D1(u, aP, aV1, aV2);
        aPts->SetValue(++anIndex, aP);
        // A sample without a normal still counts as a point of the cloud; it has been stored
        // above.
        if (!normalOf(aV1, aV2, aN))
          continue;
        aN.Normalize();
        if (isReversed)
          aN.Reverse();
        // Noted before the test for known normals, because the next curve is compared with the
        // last normal even if that one was a repetition. It stays null when the curve gave no
        // normal, and the comparison is then left out.
        aLast = aN;
        if (!isKnown(aN))
          aNewNormals.Append(aN);
      }
      isHalfSpace = GeomPlate_BuildAveragePlane::HalfSpace(aNewNormals, aNormals, aBset, THE_NORMAL_TOL,
                                                           THE_NORMAL_TOL);
      if (isHalfSpace)
        aPrevious = aLast;
    }
    for (Standard_Integer j = 1; j <= aNP && isHalfSpace; ++j)
    {
      const Handle(GeomPlate_PointConstraint)& aPC = pointConstraints->Value(j);
      aNewNormals.Clear();
      gp_Pnt aP;
      gp_Vec aV1, aV2, aN;
      if (aPC->Order() < 1)
      {
        aPC->D0(aP);
        aPts->SetValue(++anIndex, aP);
        continue;
      }
      aPC->D1(aP, aV1, aV2);
      aPts->SetValue(++anIndex, aP);
      if (!normalOf(aV1, aV2, aN))
        continue;
      aN.Normalize();
      if (isKnown(aN))
        continue;
      aNewNormals.Append(aN);
      isHalfSpace = GeomPlate_BuildAveragePlane::HalfSpace(aNewNormals, aNormals, aBset, THE_NORMAL_TOL,
                                                           THE_NORMAL_TOL);
      if (!isHalfSpace)
      {
        // Nothing ties the orientation of a single point's normal to the boundary, so the opposite
        // direction is tried too. The second call starts from the same lists, since HalfSpace
        // leaves them unchanged when it fails.
        aNewNormals(1).Reverse();
        isHalfSpace = GeomPlate_BuildAveragePlane::HalfSpace(aNewNormals, aNormals, aBset, THE_NORMAL_TOL,
                                                             THE_NORMAL_TOL);
      }
    }
    if (isHalfSpace)
    {
      // Removes the null vectors that HalfSpace put in place of normals that no longer count.
      // Going from the end keeps the indices still to be visited valid.
      for (Standard_Integer l = aNormals.Length(); l >= 1; --l)
        if (aNormals(l).Magnitude() == 0.0)
          aNormals.Remove(l);
      GeomPlate_BuildAveragePlane aPlane(aNormals, aPts);
      initialSurface = widenedPlane(aPlane);
    }
    else
    {
      // No plane sees all the normals. The average plane is still computed below, but only as the
      // base of the first plate.
      initialSurfaceAccepted = Standard_False;
      aNormalOption          = 2;
    }
  }

  if (aNC > 0)
    curvePositions = inverted(curvePositions);

  // The average plane of the sample points.
  if (aNormalOption != 3)
  {
    // The vector area describes a surface through its closed outline, so it is kept only when the
    // boundary is closed, all curves belong to it and there are no further points. In other cases
    // the axis of inertia gives the normal.
    if (aNP > 0 || !isClosed || nbBounds != aNC)
      aNormalOption = 1;
    // Here a curve gives 20 samples without its end, which on a closed boundary is the start of
    // the next curve. The bounds are first in the list, so their samples are the leading points of
    // the cloud.
    Handle(TColgp_HArray1OfPnt) aPts    = new TColgp_HArray1OfPnt(1, aNS * aNC + aNP);
    Standard_Integer            anIndex = 0;
    for (Standard_Integer i = 1; i <= aNC; ++i)
      for (Standard_Integer k = 0; k < aNS; ++k)
      {
        gp_Pnt aP;
        curveConstraints->Value(i)->D0(aSample(i, k), aP);
        aPts->SetValue(++anIndex, aP);
      }
    for (Standard_Integer j = 1; j <= aNP; ++j)
    {
      gp_Pnt aP;
      pointConstraints->Value(j)->D0(aP);
      aPts->SetValue(++anIndex, aP);
    }
    // Without a closed outline no boundary points are announced to the average plane. With three
    // bounds that do close, the first 60 points would be.
    if (!isClosed)
      nbBounds = 0;
    GeomPlate_BuildAveragePlane aPlane(aPts, aNS * nbBounds, tolerance3d / 1000, aPlaneOption, aNormalOption);
    // Points spread along one line give no plane, and the build ends here.
    if (!aPlane.IsPlane())
      Standard_Failure::Raise("the initial surface is not a plane.");
    initialSurface = widenedPlane(aPlane);
  }

  // The plane is kept when the curves do not climb steeply out of it.
  if (aNC > 0 && initialSurfaceAccepted)
  {
    // Both ways to reach this point went through widenedPlane, so the surface is a trimmed one.
    // The test uses the unlimited plane beneath it, so that the rectangle does not cut the
    // projection.
    Handle(GeomAdaptor_HSurface) aPlane = new GeomAdaptor_HSurface(
        Handle(Geom_RectangularTrimmedSurface)::DownCast(initialSurface)->BasisSurface());
    for (Standard_Integer i = 1; i <= aNC && initialSurfaceAccepted; ++i)
    {
      const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(i);
      const Handle(Adaptor3d_HCurve)           a3d = aC->Curve3d();
      const Standard_Real u1 = aC->FirstParameter(), u2 = aC->LastParameter();
      ProjLib_CompProjectedCurve          aProj(aPlane, a3d, tolerance3d, tolerance3d);
      Handle(ProjLib_HCompProjectedCurve) aHProj = new ProjLib_HCompProjectedCurve();
      aHProj->Set(aProj);
      Adaptor3d_CurveOnSurface anOnPlane(aHProj, aPlane);
      for (Standard_Integer k = 1; k < aNS && initialSurfaceAccepted; ++k)
      {
        const Standard_Real u = u1 + k * (u2 - u1) / aNS;
        gp_Pnt              aP;
        gp_Vec              aV1, aV2;
        a3d->D1(u, aP, aV1);
        anOnPlane.D1(u, aP, aV2);
        // The speed of the curve divided by that of its projection is 1 for a curve parallel to
        // the plane and 1/cos(a) for a slope a, so the limit 2 is a slope of 60 degrees. A curve
        // standing upright has no projected speed; it gets 1e20 and the plane is refused.
        const Standard_Real aRatio = aV2.Magnitude() <= 1e-20 ? 1e20 : aV1.Magnitude() / aV2.Magnitude();
        if (aRatio > 2.0 || aRatio < 0.6)
          initialSurfaceAccepted = Standard_False;
      }
    }
  }

  // Otherwise a first plate of positions on the plane, approximated.
  if (!initialSurfaceAccepted)
  {
    // Kept for Perform, which returns to the plane when the curves cannot be projected on the
    // approximated surface.
    planarInitialSurface = initialSurface;
    initProjector();
    projectCurves(Standard_False, Standard_False);
    projectPoints(Standard_False);
    if (aNC > 0 && pointsPerCurve != 0)
      CalculNbPtsInit();
    if (aNC > 0)
    {
      Handle(GeomPlate_HArray1OfSequenceOfReal) aCrossing = new GeomPlate_HArray1OfSequenceOfReal(1, aNC);
      Handle(GeomPlate_HArray1OfSequenceOfReal) aTangency = new GeomPlate_HArray1OfSequenceOfReal(1, aNC);
      Intersect(aCrossing, aTangency);
      Discretise(aCrossing, aTangency);
      // The order is limited to 0, so this first plate only passes through the positions and
      // ignores tangency and curvature.
      LoadCurve(0, 0);
      if (aNP > 0)
        LoadPoint(0, 0);
    }
    solve(2);
    resultSurface = new GeomPlate_Surface(initialSurface, currentPlate);
    GeomPlate_MakeApprox anApprox(resultSurface, tolerance3d, 1, 3, 15 * tolerance3d, -1, GeomAbs_C0, 1.1);
    initialSurface      = anApprox.Surface();
    // Discretise now treats the surface as given, and another Perform would use it again; Init
    // takes this back.
    initialSurfaceGiven = Standard_True;
    // The positions of the first plate must not remain among the constraints of the main loop.
    currentPlate.Init();
    // These 2D curves lie on the plane. Setting them to null makes projectCurves compute them on
    // the new surface, since it skips curves that have one.
    for (Standard_Integer i = 1; i <= aNC; ++i)
      curveConstraints->Value(i)->SetCurve2dOnSurf(Handle(Geom2d_Curve)());
  }
}

//=================================================================================================
// Projection and sampling
//=================================================================================================

gp_Pnt2d GeomPlate_BuildPlateSurface::ProjectPoint(const gp_Pnt& P)
{
  // Depends on initProjector having been called for the present surface. Of all the extrema found
  // the nearest is taken, and squared distances are enough to compare them.
  projector.Perform(P);
  if (!projector.IsDone() || projector.NbExt() < 1)
    Standard_Failure::Raise("GeomPlate : projection of a point failed");
  Standard_Integer aBest = 1;
  Standard_Real    aDist = projector.SquareDistance(1);
  for (Standard_Integer k = 2; k <= projector.NbExt(); ++k)
  {
    const Standard_Real d = projector.SquareDistance(k);
    if (d < aDist)
    {
      aDist = d;
      aBest = k;
    }
  }
  Standard_Real u, v;
  projector.Point(aBest).Parameter(u, v);
  return gp_Pnt2d(u, v);
}

Handle(Geom2d_Curve) GeomPlate_BuildPlateSurface::ProjectCurve(const Handle(Adaptor3d_HCurve)& Curv)
{
  Handle(GeomAdaptor_HSurface) aSurf = new GeomAdaptor_HSurface(initialSurface);
  ProjLib_CompProjectedCurve   aProj(aSurf, Curv, tolerance3d / 10, tolerance3d / 10);
  if (aProj.NbCurves() == 0)
    return Handle(Geom2d_Curve)();
  const Standard_Real F = Curv->FirstParameter(), L = Curv->LastParameter();
  Standard_Real       F1, L1;
  aProj.Bounds(1, F1, L1);
  // The projection is used only if it is one piece covering the whole parameter range, as
  // parameters of the 3D curve are later used directly on the 2D curve.
  if (aProj.NbCurves() == 1 && std::fabs(F - F1) <= Precision::PConfusion()
      && std::fabs(L - L1) <= Precision::PConfusion())
  {
    Handle(ProjLib_HCompProjectedCurve) aHProj = new ProjLib_HCompProjectedCurve();
    aHProj->Set(aProj);
    Standard_Real aDeb, aFin;
    aProj.Bounds(1, aDeb, aFin);
    // A curve with more pieces of continuity C3 is allowed more segments. Only the 2D curve is
    // asked of the approximation.
    const Standard_Integer aNbSeg = 20 + aHProj->NbIntervals(GeomAbs_C3);
    Approx_CurveOnSurface  anApprox(aHProj, aSurf, aDeb, aFin, tolerance3d, GeomAbs_C1, 10, aNbSeg,
                                    Standard_False, Standard_True);
    return anApprox.Curve2d();
  }
  gp_Pnt2d aP;
  if (aProj.IsSinglePnt(1, aP))
  {
    // A curve that projects onto one point becomes a Bezier curve with two equal poles. It has the
    // same value at every parameter, so parameters of the 3D curve can be used on it. Discretise
    // recognises it by its zero length.
    TColgp_Array1OfPnt2d aPoles(1, 2);
    aPoles.Init(aP);
    return new Geom2d_BezierCurve(aPoles);
  }
  // Several pieces, or one that covers part of the curve, count as a failed projection.
  return Handle(Geom2d_Curve)();
}

Handle(Adaptor2d_HCurve2d) GeomPlate_BuildPlateSurface::ProjectedCurve(Handle(Adaptor3d_HCurve)& Curv)
{
  Handle(GeomAdaptor_HSurface) aSurf = new GeomAdaptor_HSurface(initialSurface);
  ProjLib_CompProjectedCurve   aProj(aSurf, Curv, uResolution / 10, vResolution / 10);
  if (aProj.NbCurves() != 1)
    return Handle(Adaptor2d_HCurve2d)();
  Standard_Real F1, L1;
  aProj.Bounds(1, F1, L1);
  // Uses the resolutions set by initProjector, so that must have been called for the present
  // surface. The larger of the two decides whether the projection reaches both ends of the curve.
  const Standard_Real aTol = std::max(uResolution, vResolution);
  if (std::fabs(Curv->FirstParameter() - F1) > aTol || std::fabs(Curv->LastParameter() - L1) > aTol)
    return Handle(Adaptor2d_HCurve2d)();
  Handle(ProjLib_HCompProjectedCurve) aHProj = new ProjLib_HCompProjectedCurve();
  aHProj->Set(aProj);
  return Handle(ProjLib_HCompProjectedCurve)::DownCast(aHProj->Trim(F1, L1, Precision::PConfusion()));
}

void GeomPlate_BuildPlateSurface::CalculNbPtsInit()
{
  const Standard_Integer aNC = curveConstraints->Length();
  // The total is shared out by length and then weighted: order 0 gets 1.2 times its share, order 2
  // only 0.7. With pointsPerCurve 10 and two curves of lengths 3 and 1 the total is 20; with order
  // 1 they get 15 and 5, and with order 2 the longer one gets 10, from 10.5 cut down.
  const Standard_Integer aN  = pointsPerCurve * aNC;
  Standard_Real          aL  = 0.0;
  for (Standard_Integer i = 1; i <= aNC; ++i)
    aL += curveConstraints->Value(i)->Length();
  for (Standard_Integer i = 1; i <= aNC; ++i)
  {
    const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(i);
    const Standard_Integer                   o  = aC->Order();
    if (o >= 0 && o <= 2)
    {
      if (aL > 0.0)
      {
        const Standard_Real aShare = (o == 0 ? 1.2 : (o == 1 ? 1.0 : 0.7)) * aN;
        aC->SetNbPoints(Standard_Integer(aShare * aC->Length() / aL));
      }
      else
        aC->SetNbPoints(3);
    }
    // Applies to curves of any order. Three samples are the least for which the checks can use the
    // middles between samples.
    if (aC->NbPoints() < 3)
      aC->SetNbPoints(3);
  }
}

gp_Pnt2d GeomPlate_BuildPlateSurface::pointOnSurface(const Handle(GeomPlate_CurveConstraint)& theC,
                                                     const Handle(Geom2d_Curve)& theC2d, const Standard_Real U,
                                                     const gp_Pnt& P)
{
  // A projected curve comes first, then the 2D curve; only when both are missing is P projected,
  // which costs a search and relies on the projector being set for the present surface.
  if (!theC->ProjectedCurve().IsNull())
    return theC->ProjectedCurve()->Value(U);
  if (!theC2d.IsNull())
    return theC2d->Value(U);
  return ProjectPoint(P);
}

void GeomPlate_BuildPlateSurface::Discretise(const Handle(GeomPlate_HArray1OfSequenceOfReal)& PntInter,
                                             const Handle(GeomPlate_HArray1OfSequenceOfReal)& PntG1G1)
{
  const Standard_Integer aNC = curveConstraints->Length();
  const Standard_Integer aM  = 20;
  // sampleParameters holds all the samples and serves the checks and the contours;
  // loadedParameters holds those that LoadCurve is to load. Both are made anew in each round, as
  // the numbers of points may have grown.
  loadedParameters           = new GeomPlate_HArray1OfSequenceOfReal(1, aNC);
  sampleParameters           = new GeomPlate_HArray1OfSequenceOfReal(1, aNC);
  for (Standard_Integer i = 1; i <= aNC; ++i)
  {
    const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(i);
    TColStd_SequenceOfReal&                  aSamples = sampleParameters->ChangeValue(i);
    TColStd_SequenceOfReal&                  aLoaded  = loadedParameters->ChangeValue(i);
    const Standard_Real                      U0 = aC->FirstParameter(), U1 = aC->LastParameter();
    const Standard_Integer                   n  = aC->NbPoints();
    const Handle(Geom2d_Curve)               aC2d = aC->Curve2dOnSurf();

    Law_Interpol        aLaw;
    Standard_Real       aLength  = 0.0;
    Standard_Boolean    isCircle = Standard_False;
    Standard_Boolean    isClosed = Standard_False;
    if (!aC2d.IsNull())
    {
      Geom2dAdaptor_Curve anAdaptor(aC2d);
      isCircle = anAdaptor.GetType() == GeomAbs_Circle;
      isClosed = aC2d->Value(U0).Distance(aC2d->Value(U1)) <= tolerance2d;
      aLength  = GCPnts_AbscissaPoint::Length(anAdaptor, U0, U1);
      if (aLength <= Precision::PConfusion())
      {
        // The curve projects onto one point: it is loaded there once.
        aSamples.Append(U0);
        // With a single sample the checks fall back to the ends and the middle of the 3D curve.
        aLoaded.Append(U0);
        continue;
      }
      // A table from length along the 2D curve to parameter, which aLaw interpolates so that
      // samples can be placed by length. The two end entries are set exactly, the others are
      // measured.
      TColgp_Array1OfPnt2d aTable(1, aM + 1);
      aTable(1).SetCoord(0.0, U0);
      aTable(aM + 1).SetCoord(aLength, U1);
      for (Standard_Integer j = 2; j <= aM; ++j)
      {
        // The cosine sets the entries close together near the ends: on a range of 0 to 1 the
        // second one is at about 0.006, while the eleventh is at 0.5.
        const Standard_Real Uj = U0 + (U1 - U0) * (1.0 - std::cos((j - 1) * M_PI / aM)) / 2.0;
        aTable(j).SetCoord(GCPnts_AbscissaPoint::Length(anAdaptor, U0, Uj), Uj);
      }
      aLaw.Set(aTable, Standard_False);
    }

    const TColStd_SequenceOfReal& X = PntInter->Value(i);
    const TColStd_SequenceOfReal& T = PntG1G1->Value(i);
    Standard_Boolean isFirstLoaded = Standard_False;
    for (Standard_Integer k = 1; k <= n; ++k)
    {
      // The last sample is the end of the range itself and not a value of the law, which could
      // miss it by rounding. It also keeps n = 1 away from the division by n - 1.
      Standard_Real u = U1;
      if (k < n)
      {
        // The samples too are denser near the ends: five of them lie at 0, 0.146, 0.5, 0.854 and 1
        // of the length. Without a 2D curve the same fractions are taken of the parameter range.
        const Standard_Real c = (1.0 - std::cos((k - 1) * M_PI / (n - 1))) / 2.0;
        u = aC2d.IsNull() ? U0 + (U1 - U0) * c : aLaw.Value(c * aLength);
      }
      aSamples.Append(u);
      // A closed curve would load its first point twice.
      if (k == n && k > 1 && isClosed && isFirstLoaded)
        continue;
      Standard_Boolean isLoaded = Standard_False;
      if (X.IsEmpty() && T.IsEmpty())
      {
        // On a curve without intervals the inner samples are always loaded. Its two ends are
        // loaded only if the surface was not given and the 2D curve is not a circle.
        if ((!initialSurfaceGiven && !isCircle) || (k > 1 && k < n))
        {
          aLoaded.Append(u);
          isLoaded = Standard_True;
        }
      }
      else if (!insideInterval(X, u))
      {
        // Inside an interval of X nothing is loaded. Inside one of T the position goes straight
        // into the plate, and the parameter is kept out of aLoaded so that LoadCurve does not add
        // the tangency.
        if (insideInterval(T, u))
        {
          gp_Pnt aP3d;
          aC->D0(u, aP3d);
          loadPosition(pointOnSurface(aC, aC2d, u, aP3d), aP3d);
        }
        else
          aLoaded.Append(u);
        isLoaded = Standard_True;
      }
      // Remembered so that the end of a closed curve is dropped only if its start was really
      // loaded.
      if (k == 1)
        isFirstLoaded = isLoaded;
    }
  }
}

void GeomPlate_BuildPlateSurface::Disc2dContour(const Standard_Integer, TColgp_SequenceOfXY& Seq2d)
{
  Seq2d.Clear();
  if (initialSurface.IsNull() || (curveConstraints->Length() > 0 && sampleParameters.IsNull()))
    StdFail_NotDone::Raise("GeomPlate : the constraints are not sampled yet");
  // The points of a curve without a 2D curve are projected below, so the projector is set for the
  // present surface first.
  initProjector();
  // Points first, then curves, leaving out order -1. Disc3dContour goes through the constraints in
  // the same way, so entries with the same index belong together.
  for (Standard_Integer j = 1; j <= pointConstraints->Length(); ++j)
  {
    const Handle(GeomPlate_PointConstraint)& aP = pointConstraints->Value(j);
    if (aP->Order() != -1)
      Seq2d.Append(aP->Pnt2dOnSurf().XY());
  }
  std::vector<Standard_Real> aU;
  for (Standard_Integer i = 1; i <= curveConstraints->Length(); ++i)
  {
    const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(i);
    if (aC->Order() == -1)
      continue;
    const Handle(Geom2d_Curve) aC2d = aC->Curve2dOnSurf();
    contourParameters(sampleParameters->Value(i), aU);
    for (const Standard_Real u : aU)
    {
      gp_Pnt aP;
      aC->D0(u, aP);
      Seq2d.Append(pointOnSurface(aC, aC2d, u, aP).XY());
    }
  }
}

void GeomPlate_BuildPlateSurface::Disc3dContour(const Standard_Integer, const Standard_Integer iordre,
                                                TColgp_SequenceOfXYZ& Seq3d)
{
  Seq3d.Clear();
  if (curveConstraints->Length() > 0 && sampleParameters.IsNull())
    StdFail_NotDone::Raise("GeomPlate : the constraints are not sampled yet");
  gp_Pnt aP;
  gp_Vec aV1, aV2;
  for (Standard_Integer j = 1; j <= pointConstraints->Length(); ++j)
  {
    const Handle(GeomPlate_PointConstraint)& aPC = pointConstraints->Value(j);
    if (aPC->Order() == -1)
      continue;
    if (iordre == 0)
    {
      aPC->D0(aP);
      Seq3d.Append(aP.XYZ());
    }
    else
    {
      aPC->D1(aP, aV1, aV2);
      // Any iordre other than 0 gives normals. They are plain cross products, neither normalised
      // nor checked, so their length varies and may be 0.
      Seq3d.Append(aV1.Crossed(aV2).XYZ());
    }
  }
  std::vector<Standard_Real> aU;
  for (Standard_Integer i = 1; i <= curveConstraints->Length(); ++i)
  {
    const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(i);
    if (aC->Order() == -1)
      continue;
    contourParameters(sampleParameters->Value(i), aU);
    for (const Standard_Real u : aU)
    {
      if (iordre == 0)
      {
        aC->D0(u, aP);
        Seq3d.Append(aP.XYZ());
      }
      else
      {
        aC->D1(u, aP, aV1, aV2);
        Seq3d.Append(aV1.Crossed(aV2).XYZ());
      }
    }
  }
}

//=================================================================================================
// Loading of the constraints
//=================================================================================================

void GeomPlate_BuildPlateSurface::Intersect(Handle(GeomPlate_HArray1OfSequenceOfReal)& PntInter,
                                            Handle(GeomPlate_HArray1OfSequenceOfReal)& PntG1G1)
{
  // Finds where the 2D curves cross, themselves included, and notes two kinds of intervals: in
  // PntInter the samples to leave out, in PntG1G1 those to load without tangency. Curves without a
  // 2D curve are passed over. Intervals are added to what the lists hold, so they must be empty at
  // the start.
  const Standard_Integer aNC  = curveConstraints->Length();
  const Standard_Real    aTol = 10 * tolerance2d;
  Geom2dInt_GInter       anInter;

  // The interval half-width on curve theC2d of a tangency mismatch at the
  // crossing, wide when the 2D curves cross nearly tangentially.
  auto aWidth = [&](const Handle(Geom2d_Curve)& theC2d1, const Standard_Real p,
                    const Handle(Geom2d_Curve)& theC2d2, const Standard_Real q) {
    gp_Pnt2d aP;
    gp_Vec2d aT1, aT2;
    theC2d1->D1(p, aP, aT1);
    theC2d2->D1(q, aP, aT2);
    Standard_Real w = 100 * tolerance3d;
    if (aT1.Magnitude() > gp::Resolution() && aT2.Magnitude() > gp::Resolution())
    {
      Standard_Real b = std::fabs(aT1.Angle(aT2));
      // Tangents running in opposite directions are as tangential as equal ones, so the angle is
      // folded. With tolerance3d at 0.0001 the width is 0.01 for a clear crossing and 10 for a
      // nearly tangential one.
      if (b > M_PI / 2)
        b = M_PI - b;
      if (b < angularTolerance)
        w = 100000 * tolerance3d;
    }
    return w;
  };

  for (Standard_Integer i = 1; i <= aNC; ++i)
  {
    const Handle(GeomPlate_CurveConstraint)& aCi   = curveConstraints->Value(i);
    const Handle(Geom2d_Curve)               aC2di = aCi->Curve2dOnSurf();
    if (aC2di.IsNull())
      continue;
    Geom2dAdaptor_Curve anAi(aC2di);
    // Starting at i takes each pair once and includes the crossings of a curve with itself.
    for (Standard_Integer j = i; j <= aNC; ++j)
    {
      const Handle(GeomPlate_CurveConstraint)& aCj   = curveConstraints->Value(j);
      const Handle(Geom2d_Curve)               aC2dj = j == i ? aC2di : aCj->Curve2dOnSurf();
      if (aC2dj.IsNull())
        continue;
      Geom2dAdaptor_Curve anAj(aC2dj);
      if (j == i)
        anInter.Perform(anAi, aTol, aTol);
      else
        anInter.Perform(anAi, anAj, aTol, aTol);
      if (anInter.IsEmpty())
        continue;
      for (Standard_Integer k = 1; k <= anInter.NbPoints(); ++k)
      {
        const Standard_Real p = anInter.Point(k).ParamOnFirst();
        const Standard_Real q = anInter.Point(k).ParamOnSecond();
        gp_Pnt              aP1, aP2;
        aCi->D0(p, aP1);
        aCj->D0(q, aP2);
        const Standard_Real d = aP1.Distance(aP2);
        if (d >= tolerance3d)
        {
          // The 2D curves cross where the constraints do not meet.
          appendInterval(PntInter->ChangeValue(i), p, anAi.Resolution(d));
          if (j != i)
            appendInterval(PntInter->ChangeValue(j), q, anAj.Resolution(d));
          continue;
        }
        Standard_Real r = anAi.Resolution(tolerance3d);
        gp_Pnt2d      aP2d;
        gp_Vec2d      aV2d;
        anAi.D1(p, aP2d, aV2d);
        const Standard_Real aSpeed = aV2d.Magnitude();
        // The half-width is 100 times the resolution, but at most tolerance3d divided by the
        // speed. For a straight line of unit speed and a tolerance of 0.0001 that is the smaller
        // of 0.01 and 0.0001. Where the speed nearly vanishes the quotient would be useless, so
        // only the first value is used.
        if (aSpeed > 1e-7)
          r = 100 * r < tolerance3d / aSpeed ? 100 * r : tolerance3d / aSpeed;
        else
          r = 100 * r;
        // Only curve i leaves out its samples at a real meeting point; curve j keeps its own, so
        // the place is still held, but not by two almost equal constraints.
        appendInterval(PntInter->ChangeValue(i), p, r);

        const Standard_Integer oi = aCi->Order(), oj = aCj->Order();
        if (oi == 1 && oj == 1)
        {
          gp_Pnt aP;
          gp_Vec aV[5], aW[5], aN1, aN2;
          aCi->D2(p, aP, aV[0], aV[1], aV[2], aV[3], aV[4]);
          aCj->D2(q, aP, aW[0], aW[1], aW[2], aW[3], aW[4]);
          if (!normalOf(aV[0], aV[1], aN1) || !normalOf(aW[0], aW[1], aN2))
            continue;
          const Standard_Real anAlpha = foldedAngle(aN1, aN2);
          // Index 4 is the mixed derivative Duv. Two tangency constraints agree at a corner only
          // if both the normals and the twist along the normal agree; otherwise both curves drop
          // the tangency near it.
          const Standard_Real aK1 = aN1.Dot(aV[4]), aK2 = aN1.Dot(aW[4]);
          if (std::fabs(aK1 - aK2) > tolerance3d / 1000 || anAlpha > tolerance3d / 1000)
          {
            const Standard_Real w = aWidth(aC2di, p, aC2dj, q);
            appendInterval(PntG1G1->ChangeValue(i), p, anAi.Resolution(w));
            appendInterval(PntG1G1->ChangeValue(j), q, anAj.Resolution(w));
          }
        }
        else if ((oi == 0 && oj == 1) || (oi == 1 && oj == 0))
        {
          const Standard_Boolean            isFirstG0 = oi == 0;
          const Handle(GeomPlate_CurveConstraint)& aC0 = isFirstG0 ? aCi : aCj;
          const Handle(GeomPlate_CurveConstraint)& aC1 = isFirstG0 ? aCj : aCi;
          const Standard_Real                      u0  = isFirstG0 ? p : q;
          const Standard_Real                      u1  = isFirstG0 ? q : p;
          gp_Pnt                                   aP;
          gp_Vec                                   aT, aV1, aV2, aN;
          aC0->Curve3d()->D1(u0, aP, aT);
          aC1->D1(u1, aP, aV1, aV2);
          if (aT.Magnitude() <= gp::Resolution() || !normalOf(aV1, aV2, aN))
            continue;
          // The tangent of the order 0 curve has to lie in the tangent plane of the other
          // constraint, so its angle with the normal should be pi/2; aGamma is how far it is off.
          const Standard_Real aGamma = std::fabs(M_PI / 2 - aT.Angle(aN));
          if (aGamma > angularTolerance / 10)
          {
            const Standard_Real  w  = aWidth(aC2di, p, aC2dj, q);
            Geom2dAdaptor_Curve& aA = isFirstG0 ? anAj : anAi;
            // Only the curve of order 1 has a tangency to give up. The interval grows with the
            // mismatch: with angularTolerance 0.1 and aGamma 0.02 it is twice the basic width, and
            // just above the threshold of 0.01 it is about once.
            appendInterval(isFirstG0 ? PntG1G1->ChangeValue(j) : PntG1G1->ChangeValue(i), u1,
                           aA.Resolution(w) * aGamma / angularTolerance * 10);
          }
        }
      }
    }
  }
}

// The plate describes a displacement, so the difference to the initial surface is loaded and not
// the point itself: a target at height 5 over a surface at height 3 gives 2.
void GeomPlate_BuildPlateSurface::loadPosition(const gp_Pnt2d& theP2d, const gp_Pnt& theP3d)
{
  gp_Pnt aS;
  initialSurface->D0(theP2d.X(), theP2d.Y(), aS);
  currentPlate.Load(Plate_PinpointConstraint(theP2d.XY(), theP3d.XYZ() - aS.XYZ(), 0, 0));
}

// theV must hold Du, Dv, Duu, Dvv, Duv in this order, the one in which D2 fills aW. Position is
// not part of this constraint; the callers load it separately.
void GeomPlate_BuildPlateSurface::loadCurvature(const gp_Pnt2d& theP2d, const gp_Vec theV[5])
{
  gp_Pnt aS;
  gp_Vec aW[5];
  initialSurface->D2(theP2d.X(), theP2d.Y(), aS, aW[0], aW[1], aW[2], aW[3], aW[4]);
  currentPlate.Load(Plate_GtoCConstraint(theP2d.XY(), plateD1(aW[0], aW[1]), plateD1(theV[0], theV[1]),
                                         plateD2(aW[2], aW[3], aW[4]), plateD2(theV[2], theV[3], theV[4])));
}

// Loads the parameters left by the last Discretise, so that must have run for the present numbers
// of points. OrderMax limits what is loaded: with 0, as for the first plate, a curve of order 2
// gives positions only.
void GeomPlate_BuildPlateSurface::LoadCurve(const Standard_Integer NbBoucle, const Standard_Integer OrderMax)
{
  for (Standard_Integer i = 1; i <= curveConstraints->Length(); ++i)
  {
    const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(i);
    if (aC->Order() == -1)
      continue;
    const Standard_Integer t = std::min(aC->Order(), OrderMax);
    if (t == -1)
      continue;
    const Handle(Geom2d_Curve)    aC2d    = aC->Curve2dOnSurf();
    const TColStd_SequenceOfReal& aLoaded = loadedParameters->Value(i);
    for (Standard_Integer l = 1; l <= aLoaded.Length(); ++l)
    {
      const Standard_Real u = aLoaded(l);
      gp_Pnt              aP3d, aS;
      aC->D0(u, aP3d);
      const gp_Pnt2d aP2d = pointOnSurface(aC, aC2d, u, aP3d);
      // Loaded for every order, because the tangency and curvature constraints below fix
      // derivatives and not the place.
      loadPosition(aP2d, aP3d);
      if (t == 1)
      {
        gp_Vec aV1, aV2, aSu, aSv;
        aC->D1(u, aP3d, aV1, aV2);
        initialSurface->D1(aP2d.X(), aP2d.Y(), aS, aSu, aSv);
        const Plate_D1 aD1T = plateD1(aV1, aV2), aD1S = plateD1(aSu, aSv);
        if (!freeConstraints)
          currentPlate.Load(Plate_GtoCConstraint(aP2d.XY(), aD1S, aD1T));
        else if (NbBoucle == 1)
          currentPlate.Load(Plate_FreeGtoCConstraint(aP2d.XY(), aD1S, aD1T, 1.0, 0));
        else
        {
          // The first plate's derivatives, corrected to be tangent to the
          // constraint's surface.
          gp_Vec aN = aV1.Crossed(aV2);
          if (aN.Magnitude() > 1e-12)
            aN.Normalize();
          const gp_Vec aDu(firstPlate.EvaluateDerivative(aP2d.XY(), 1, 0));
          const gp_Vec aDv(firstPlate.EvaluateDerivative(aP2d.XY(), 0, 1));
          // The total derivative is that of the surface plus that of the displacement, and its
          // part along the normal is taken away. With normal (0, 0, 1), aSu = (1, 0, 0) and aDu =
          // (0, 0, 0.2), aDU becomes zero and the total (1, 0, 0) is tangent again.
          const gp_Vec aDU = aDu - (aSu + aDu).Dot(aN) * aN;
          const gp_Vec aDV = aDv - (aSv + aDv).Dot(aN) * aN;
          // The corrected values are prescribed as first derivatives of the displacement in U and
          // in V.
          currentPlate.Load(Plate_PinpointConstraint(aP2d.XY(), aDU.XYZ(), 1, 0));
          currentPlate.Load(Plate_PinpointConstraint(aP2d.XY(), aDV.XYZ(), 0, 1));
        }
      }
      else if (t == 2)
      {
        gp_Vec aV[5];
        aC->D2(u, aP3d, aV[0], aV[1], aV[2], aV[3], aV[4]);
        loadCurvature(aP2d, aV);
      }
    }
  }
}

void GeomPlate_BuildPlateSurface::LoadPoint(const Standard_Integer, const Standard_Integer OrderMax)
{
  for (Standard_Integer j = 1; j <= pointConstraints->Length(); ++j)
  {
    const Handle(GeomPlate_PointConstraint)& aPC = pointConstraints->Value(j);
    gp_Pnt                                   aP3d, aS;
    aPC->D0(aP3d);
    // Set by projectPoints, which therefore has to run before the points are loaded.
    const gp_Pnt2d aP2d = aPC->Pnt2dOnSurf();
    loadPosition(aP2d, aP3d);
    const Standard_Integer t = std::min(aPC->Order(), OrderMax);
    if (t == 1)
    {
      gp_Vec aV1, aV2, aSu, aSv;
      aPC->D1(aP3d, aV1, aV2);
      initialSurface->D1(aP2d.X(), aP2d.Y(), aS, aSu, aSv);
      const Plate_D1 aD1T = plateD1(aV1, aV2), aD1S = plateD1(aSu, aSv);
      // Unlike curves, points keep the free form in every round.
      if (freeConstraints)
        currentPlate.Load(Plate_FreeGtoCConstraint(aP2d.XY(), aD1S, aD1T, 1.0, 0));
      else
        currentPlate.Load(Plate_GtoCConstraint(aP2d.XY(), aD1S, aD1T));
    }
    else if (t == 2)
    {
      gp_Vec aV[5];
      aPC->D2(aP3d, aV[0], aV[1], aV[2], aV[3], aV[4]);
      loadCurvature(aP2d, aV);
    }
  }
}

//=================================================================================================
// Verification
//=================================================================================================

void GeomPlate_BuildPlateSurface::EcartContraintesMil(const Standard_Integer c, Handle(TColStd_HArray1OfReal)& d,
                                                      Handle(TColStd_HArray1OfReal)& an,
                                                      Handle(TColStd_HArray1OfReal)& courb)
{
  // Writes entries 1 to n - 1 of the three arrays, which the caller must have made that long. What
  // an order does not constrain is set to 0, and for an order outside 0 to 2 the arrays are left
  // untouched.
  const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(c);
  const TColStd_SequenceOfReal&            aT = sampleParameters->Value(c);
  const Standard_Integer                   k  = aT.Length();
  const Standard_Integer                   n  = k < 3 ? 4 : k;
  const Standard_Real U0 = aC->FirstParameter(), U1 = aC->LastParameter();
  // The middles of the sample intervals; with fewer than three samples,
  // the ends and the middle of the curve.
  auto aParameter = [&](const Standard_Integer l) {
    // Between two samples the plate is held least, so the middles show the gaps best. With fewer
    // than three samples, l = 1, 2, 3 gives the start, the middle and the end of the curve.
    return k < 3 ? U0 + (U1 - U0) * (l - 1) / 2.0 : (aT(l) + aT(l + 1)) / 2.0;
  };
  const Handle(Geom2d_Curve) aC2d = aC->Curve2dOnSurf();
  gp_Pnt                     aP, aQ;
  switch (aC->Order())
  {
    case 0:
      an->Init(0.0);
      courb->Init(0.0);
      for (Standard_Integer l = 1; l < n; ++l)
      {
        const Standard_Real U = aParameter(l);
        aC->D0(U, aP);
        const gp_Pnt2d aUV = pointOnSurface(aC, aC2d, U, aP);
        resultSurface->D0(aUV.X(), aUV.Y(), aQ);
        d->SetValue(l, aP.Distance(aQ));
      }
      break;
    case 1:
      for (Standard_Integer l = 1; l < n; ++l)
      {
        const Standard_Real U = aParameter(l);
        gp_Vec              aV1, aV2, aW1, aW2;
        aC->D1(U, aP, aV1, aV2);
        const gp_Pnt2d aUV = pointOnSurface(aC, aC2d, U, aP);
        resultSurface->D1(aUV.X(), aUV.Y(), aQ, aW1, aW2);
        d->SetValue(l, aP.Distance(aQ));
        // The angle is folded, so a result whose normal points the other way is not counted as an
        // error.
        an->SetValue(l, foldedAngle(aW1.Crossed(aW2), aV1.Crossed(aV2)));
      }
      courb->Init(0.0);
      break;
    case 2: {
      LocalAnalysis_SurfaceContinuity aCont(0.001, 0.001, 0.001, 0.001, 0.001, 0.01, 10000);
      for (Standard_Integer l = 1; l < n; ++l)
      {
        const Standard_Real U = aParameter(l);
        aC->D0(U, aP);
        const gp_Pnt2d    aUV = pointOnSurface(aC, aC2d, U, aP);
        GeomLProp_SLProps aProps(resultSurface, aUV.X(), aUV.Y(), 2, 0.001);
        aCont.ComputeAnalysis(aProps, aC->LPropSurf(U), GeomAbs_G2);
        d->SetValue(l, aCont.C0Value());
        an->SetValue(l, aCont.G1Angle());
        courb->SetValue(l, aCont.G2CurvatureGap());
      }
      break;
    }
    default:
      break;
  }
}

// Compares each curve with its criteria and raises the number of points of those that fail. The
// answer is true when no curve needs another round. Otherwise the plate is emptied for the next
// Discretise.
Standard_Boolean GeomPlate_BuildPlateSurface::VerifSurface(const Standard_Integer NbLoop)
{
  Standard_Boolean isFinished = Standard_True;
  maxG0Error = maxG1Error = maxG2Error = 0.0;
  for (Standard_Integer i = 1; i <= curveConstraints->Length(); ++i)
  {
    const Handle(GeomPlate_CurveConstraint)& aC    = curveConstraints->Value(i);
    const Standard_Integer                   anOrd = aC->Order();
    if (anOrd == -1)
      continue;
    const TColStd_SequenceOfReal& aT = sampleParameters->Value(i);
    const Standard_Integer        k  = aT.Length();
    const Standard_Integer        n  = k < 3 ? 4 : k;
    Handle(TColStd_HArray1OfReal) aD = new TColStd_HArray1OfReal(1, n - 1, 0.0);
    Handle(TColStd_HArray1OfReal) anA = new TColStd_HArray1OfReal(1, n - 1, 0.0);
    Handle(TColStd_HArray1OfReal) aK = new TColStd_HArray1OfReal(1, n - 1, 0.0);
    EcartContraintesMil(i, aD, anA, aK);

    const Standard_Real U0 = aC->FirstParameter(), U1 = aC->LastParameter();
    Standard_Real       aWorst0 = 0.0;
    Standard_Integer    aCount0 = 0, aCount1 = 0;
    for (Standard_Integer l = 1; l < n; ++l)
    {
      maxG0Error = std::max(maxG0Error, aD->Value(l));
      maxG1Error = std::max(maxG1Error, anA->Value(l));
      // The curvature gap is recorded for the caller only; it does not ask for more points.
      maxG2Error = std::max(maxG2Error, aK->Value(l));
      // The criteria are read where the measures were taken.
      const Standard_Real U  = k >= 3 ? (aT(l) + aT(l + 1)) / 2.0 : U0 + (U1 - U0) * (l - 1) / (n - 2);
      const Standard_Real e0 = aD->Value(l) - aC->G0Criterion(U);
      const Standard_Real e1 = anOrd >= 1 ? anA->Value(l) - aC->G1Criterion(U) : 0.0;
      if (e0 > 0.0)
      {
        // The worst excess relative to the criterion: a distance of 0.0003 against a criterion of
        // 0.0001 gives 2.
        aWorst0 = std::max(aWorst0, e0 / aC->G0Criterion(U));
        ++aCount0;
      }
      else if (e1 > 0.0 && anOrd == 1)
        ++aCount1;
    }
    const Standard_Integer N = aC->NbPoints();
    if (aCount0 > 0)
    {
      // The factor grows slowly with the excess and is capped at 3. For an excess of 2 it is about
      // 1.34 with order 0, turning 10 points into 13, and about 1.67 with a higher order, turning
      // 10 into 16.
      Standard_Real f = anOrd == 0 ? 0.6 * std::log(aWorst0 + 7.4) : std::log(aWorst0 + 3.3);
      if (f > 3.0)
        f = 3.0;
      if (NbLoop > 1 && aWorst0 > 2.0)
        f = 1.6;
      // The number must really grow, or the next round would repeat this one: 3 points times 1.2
      // would be cut back to 3, so they are doubled to 6.
      if (std::floor(N * f) <= N)
        f = 2.0;
      aC->SetNbPoints(Standard_Integer(N * f));
      isFinished = Standard_False;
    }
    else if (aCount1 > 0)
    {
      // Tangency is looked at only when no position failed. Half as many points again are taken,
      // or twice as many if that would add one at most: 3 becomes 6, and 4 becomes 6 as well.
      const Standard_Real f = std::floor(N * 1.5) <= N + 1 ? 2.0 : 1.5;
      aC->SetNbPoints(Standard_Integer(N * f));
      isFinished = Standard_False;
    }
  }
  if (!isFinished)
  {
    // The copy has to be made before the plate is emptied below; LoadCurve evaluates it in the
    // later rounds.
    if (freeConstraints && NbLoop == 1)
      firstPlate.Copy(currentPlate);
    currentPlate.Init();
  }
  return isFinished;
}

void GeomPlate_BuildPlateSurface::VerifPoints(Standard_Real& dist, Standard_Real& ang,
                                              Standard_Real& curv) const
{
  // Without points, or with none of order 0 to 2, the three values stay 0.
  dist = ang = curv = 0.0;
  for (Standard_Integer j = 1; j <= pointConstraints->Length(); ++j)
  {
    const Handle(GeomPlate_PointConstraint)& aPC = pointConstraints->Value(j);
    // The gap is measured at the 2D position where the point was loaded, not at the nearest place
    // of the surface.
    const gp_Pnt2d                           aUV = aPC->Pnt2dOnSurf();
    gp_Pnt                                   aP, aQ;
    switch (aPC->Order())
    {
      case 0:
        aPC->D0(aP);
        resultSurface->D0(aUV.X(), aUV.Y(), aQ);
        dist = std::max(dist, aP.Distance(aQ));
        break;
      case 1: {
        gp_Vec aV1, aV2, aW1, aW2;
        aPC->D1(aP, aV1, aV2);
        resultSurface->D1(aUV.X(), aUV.Y(), aQ, aW1, aW2);
        dist = std::max(dist, aP.Distance(aQ));
        ang  = std::max(ang, foldedAngle(aW1.Crossed(aW2), aV1.Crossed(aV2)));
        break;
      }
      case 2: {
        LocalAnalysis_SurfaceContinuity aCont(0.001, 0.001, 0.001, 0.001, 0.001, 0.01, 10000);
        GeomLProp_SLProps               aProps(resultSurface, aUV.X(), aUV.Y(), 2, 0.001);
        aCont.ComputeAnalysis(aProps, aPC->LPropSurf(), GeomAbs_G2);
        dist = std::max(dist, aCont.C0Value());
        ang  = std::max(ang, aCont.G1Angle());
        curv = std::max(curv, aCont.G2CurvatureGap());
        break;
      }
      default:
        break;
    }
  }
}

// Chains the first nbBounds curves end to end, moving them in curveConstraints, and tells whether
// they form a closed loop. For curves running A to B, C to A and C to B, the third is moved to
// second place with sense 1, then the remaining one joins at C with sense 0 and ends in A, so the
// loop is closed. Needs at least one curve and curvePositions set.
Standard_Boolean GeomPlate_BuildPlateSurface::CourbeJointive(const Standard_Real tolerance)
{
  const Standard_Integer aNC = curveConstraints->Length();
  // All curves start with sense 0, and the first one keeps it, as it sets the direction of the
  // chain.
  curveSenses                = new TColStd_HArray1OfInteger(1, aNC, 0);
  Standard_Boolean isClosed  = Standard_True;
  // The point of curve i at its free end.
  auto aFreeEnd = [&](const Standard_Integer i) {
    const Handle(GeomPlate_CurveConstraint)& aC = curveConstraints->Value(i);
    gp_Pnt                                   aP;
    aC->D0(curveSenses->Value(i) == 1 ? aC->FirstParameter() : aC->LastParameter(), aP);
    return aP;
  };
  for (Standard_Integer i = 1; i < nbBounds; ++i)
  {
    const gp_Pnt     anEnd    = aFreeEnd(i);
    Standard_Boolean isJoined = Standard_False;
    for (Standard_Integer j = i + 1; j <= nbBounds && !isJoined; ++j)
    {
      const Handle(GeomPlate_CurveConstraint) aC = curveConstraints->Value(j);
      gp_Pnt                                  aFirst, aLast;
      aC->D0(aC->FirstParameter(), aFirst);
      aC->D0(aC->LastParameter(), aLast);
      Standard_Integer aSense = -1;
      // The start is tested first, so a curve with both ends within the tolerance is run forwards.
      if (aFirst.Distance(anEnd) < tolerance)
        aSense = 0;
      else if (aLast.Distance(anEnd) < tolerance)
        aSense = 1;
      if (aSense < 0)
        continue;
      isJoined = Standard_True;
      if (j != i + 1)
      {
        // The curve and its entry in curvePositions are swapped together; if only one were moved,
        // the accessors would answer for the wrong curve.
        curveConstraints->Exchange(i + 1, j);
        const Standard_Integer aPos = curvePositions->Value(i + 1);
        curvePositions->SetValue(i + 1, curvePositions->Value(j));
        curvePositions->SetValue(j, aPos);
      }
      curveSenses->SetValue(i + 1, aSense);
    }
    // A gap makes the answer false but does not stop the work: the search goes on from the curve
    // that stands next, so the rest is still ordered.
    if (!isJoined)
      isClosed = Standard_False;
  }
  gp_Pnt aStart;
  curveConstraints->Value(1)->D0(curveConstraints->Value(1)->FirstParameter(), aStart);
  // With a single bound this tests whether the curve itself is closed.
  return isClosed && aFreeEnd(nbBounds).Distance(aStart) < tolerance;
}
