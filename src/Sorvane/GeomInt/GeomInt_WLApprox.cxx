/*
 * Fits a range of walking-line points with curves, working in normalised coordinates and
 * converting the result back. The public calls that take surfaces build a local evaluator and hand
 * its address to the private perform, while the call without surfaces passes a null one. That
 * routine chooses between two drivers by range length, scales the coordinates, fits chunk after
 * chunk, unscales the poles and joins the Bezier pieces. The drivers, the reached tolerances and
 * myUseBezier are shared state that the result queries read, so those answers belong to the latest
 * Perform. Parameters have to be set before Perform.
 */
#include <GeomInt_WLApprox.hxx>

#include <GeomInt_TheImpPrmSvSurfacesOfWLApprox.hxx>
#include <GeomInt_ThePrmPrmSvSurfacesOfWLApprox.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// Scale and offset of one coordinate from its extent and the common floor h.
void scaleOf(const Standard_Real theMin, const Standard_Real theExtent, const Standard_Real theH,
             Standard_Real& theOffset, Standard_Real& theScale)
{
  // An extent at or below the floor is divided by the floor instead, so a nearly flat coordinate
  // is not blown up to the full interval. With min 2, extent 4 and floor 0.04 the scale is 0.25
  // and the offset -0.5, taking 2 to 0 and 6 to 1; an extent of 0.01 would get scale 25 and span
  // 0.25.
  theScale  = theExtent > theH ? 1.0 / theExtent : 1.0 / theH;
  theOffset = -theScale * theMin;
}

// The floor is one hundredth of the largest extent. When that is below 1e-12 the line is
// practically a single point, and 1.0 is returned so that scaleOf never divides by something close
// to zero.
Standard_Real floorOf(const Standard_Real theLargest)
{
  const Standard_Real h = 0.01 * theLargest;
  return h < 1e-12 ? 1.0 : h;
}

// Fills the first six entries of theC as offset, scale pairs for X, Y and Z. The extents run over
// the whole line and not over the fitted range, and one common floor serves the three axes.
void scaling3d(const Handle(IntPatch_WLine)& theLine, Standard_Real theC[14])
{
  Standard_Real aMin[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, aMax[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  for (Standard_Integer i = 1; i <= theLine->PointCount(); ++i)
  {
    const gp_Pnt& aP = theLine->PointAt(i).Value();
    for (int k = 0; k < 3; ++k)
    {
      aMin[k] = std::min(aMin[k], aP.Coord(k + 1));
      aMax[k] = std::max(aMax[k], aP.Coord(k + 1));
    }
  }
  const Standard_Real d[3] = {aMax[0] - aMin[0], aMax[1] - aMin[1], aMax[2] - aMin[2]};
  const Standard_Real h    = floorOf(std::max(d[0], std::max(d[1], d[2])));
  for (int k = 0; k < 3; ++k)
    scaleOf(aMin[k], d[k], h, theC[2 * k], theC[2 * k + 1]);
}

// theC2: the four numbers U offset, U scale, V offset, V scale of one surface.
void scaling2d(const Handle(IntPatch_WLine)& theLine, const Standard_Boolean theOnFirst, const Standard_Real theRatio,
               Standard_Real theC2[4])
{
  Standard_Real aUmin = DBL_MAX, aVmin = DBL_MAX, aUmax = -DBL_MAX, aVmax = -DBL_MAX;
  for (Standard_Integer i = 1; i <= theLine->PointCount(); ++i)
  {
    Standard_Real u, v;
    if (theOnFirst)
      theLine->PointAt(i).ParametersOnS1(u, v);
    else
      theLine->PointAt(i).ParametersOnS2(u, v);
    aUmin = std::min(aUmin, u);
    aUmax = std::max(aUmax, u);
    aVmin = std::min(aVmin, v);
    aVmax = std::max(aVmax, v);
  }
  // The ratio only ever enlarges one of the two extents, so scaled parameters stay between 0 and 1
  // while U and V keep comparable weight. With ratio 2, du 3 and dv 4, du becomes 6: U then spans
  // 3/6 = 0.5 and V spans 1.
  Standard_Real du = aUmax - aUmin, dv = aVmax - aVmin;
  if (theRatio > 1.0)
    du *= theRatio;
  else if (theRatio < 1.0)
    dv /= theRatio;
  const Standard_Real h = floorOf(std::max(du, dv));
  scaleOf(aUmin, du, h, theC2[0], theC2[1]);
  scaleOf(aVmin, dv, h, theC2[2], theC2[3]);
}

// U resolution over V resolution of a parametric surface (1 when not finite
// and positive).
Standard_Real ratioOf(const Handle(Adaptor3d_HSurface)& theS)
{
  // A zero, infinite or undefined quotient fails the test below and gives 1, which leaves both
  // extents in scaling2d as they are.
  const Standard_Real r = theS->UResolution(1.0) / theS->VResolution(1.0);
  return (r > 0.0 && std::isfinite(r)) ? r : 1.0;
}

// Decides which evaluator Perform builds. Other types, a torus included, are treated as
// parametric.
Standard_Boolean isQuadric(const GeomAbs_SurfaceType theType)
{
  return theType == GeomAbs_Plane || theType == GeomAbs_Cylinder || theType == GeomAbs_Cone
         || theType == GeomAbs_Sphere;
}

// Call this only after isQuadric has accepted the surface, because the default branch takes
// whatever is left for a sphere.
IntSurf_Quadric quadricOf(const Handle(Adaptor3d_HSurface)& theS)
{
  IntSurf_Quadric aQ;
  switch (theS->GetType())
  {
    case GeomAbs_Plane: aQ.SetValue(theS->Plane()); break;
    case GeomAbs_Cylinder: aQ.SetValue(theS->Cylinder()); break;
    case GeomAbs_Cone: aQ.SetValue(theS->Cone()); break;
    default: aQ.SetValue(theS->Sphere()); break;
  }
  return aQ;
}
} // namespace

GeomInt_WLApprox::GeomInt_WLApprox()
    : myComputeLine(4, 8, 1e-3, 1e-3, 5, Standard_True, Approx_ChordLength, Standard_False),
      myComputeLineBezier(4, 8, 1e-3, 1e-3, 5, Standard_True, Approx_ChordLength, Standard_False),
      myUseBezier(Standard_True), myHasCurves(Standard_True), myTol3d(0.0), myTol2d(0.0),
      myRelativeTol(Standard_True), myDegMin(4), myDegMax(8), myNbPntMax(30), myNbIterMax(5), myMinFactorXYZ(0.0),
      myMinFactorUV(0.0), myTolReached3d(0.0), myTolReached2d(0.0)
{
  // This is set on the B-spline driver alone; the Bezier driver has no such call here.
  myComputeLine.SetContinuity(2);
  SetParameters(1e-3, 1e-3, 4, 8, 5, Standard_True, Approx_ChordLength);
}

void GeomInt_WLApprox::SetParameters(const Standard_Real Tol3d, const Standard_Real Tol2d,
                                     const Standard_Integer DegMin, const Standard_Integer DegMax,
                                     const Standard_Integer NbIterMax, const Standard_Boolean ApproxWithTangency,
                                     const Approx_ParametrizationType Parametrization)
{
  // The drivers work with two thirds of the requested tolerance, and TolReached3d and TolReached2d
  // multiply by the same 1.5. Change the factor in these places together.
  myTol3d     = Tol3d / 1.5;
  myTol2d     = Tol2d / 1.5;
  myDegMin    = DegMin;
  myDegMax    = DegMax;
  myNbIterMax = NbIterMax;
  myComputeLine.Init(myDegMin, myDegMax, myTol3d, myTol2d, myNbIterMax, Standard_True, Parametrization,
                     Standard_False);
  myComputeLineBezier.Init(myDegMin, myDegMax, myTol3d, myTol2d, myNbIterMax, Standard_True, Parametrization,
                           Standard_False);
  if (!ApproxWithTangency)
  {
    myComputeLine.SetConstraints(AppParCurves_ConstraintPass, AppParCurves_ConstraintPass);
    myComputeLineBezier.SetConstraints(AppParCurves_ConstraintPass, AppParCurves_ConstraintPass);
  }
  // Perform decides this again from the range length. Read the results of a short range before
  // calling SetParameters, since afterwards IsDone and Value look at the Bezier side.
  myUseBezier = Standard_True;
}

void GeomInt_WLApprox::SetParameters(const Standard_Real Tol3d, const Standard_Real Tol2d,
                                     const Standard_Boolean RelativeTol, const Standard_Integer DegMin,
                                     const Standard_Integer DegMax, const Standard_Integer NbIterMax,
                                     const Standard_Integer NbPntMax, const Standard_Boolean ApproxWithTangency,
                                     const Approx_ParametrizationType Parametrization)
{
  // Stored only; perform reads both values later to scale the tolerances and to plan the chunks.
  myRelativeTol = RelativeTol;
  myNbPntMax    = NbPntMax;
  SetParameters(Tol3d, Tol2d, DegMin, DegMax, NbIterMax, ApproxWithTangency, Parametrization);
}

void GeomInt_WLApprox::Perform(const Handle(Adaptor3d_HSurface)& Surf1, const Handle(Adaptor3d_HSurface)& Surf2,
                               const Handle(IntPatch_WLine)& aLine, const Standard_Boolean ApproxXYZ,
                               const Standard_Boolean ApproxU1V1, const Standard_Boolean ApproxU2V2,
                               const Standard_Integer indicemin, const Standard_Integer indicemax)
{
  const GeomAbs_SurfaceType aT1 = Surf1->GetType(), aT2 = Surf2->GetType();
  // When both surfaces are quadrics the first becomes the implicit one and the second is handled
  // as parametric. The quadric side gets ratio 1.0, and the evaluator is a local object that lives
  // just as long as the perform call using its address.
  if (!isQuadric(aT1) && !isQuadric(aT2))
  {
    GeomInt_ThePrmPrmSvSurfacesOfWLApprox anEval(Surf1, Surf2);
    perform(&anEval, aLine, ApproxXYZ, ApproxU1V1, ApproxU2V2, ratioOf(Surf1), ratioOf(Surf2), Standard_True,
            indicemin, indicemax);
  }
  else if (isQuadric(aT1))
  {
    const IntSurf_Quadric                 aQ = quadricOf(Surf1);
    GeomInt_TheImpPrmSvSurfacesOfWLApprox anEval(aQ, Surf2);
    perform(&anEval, aLine, ApproxXYZ, ApproxU1V1, ApproxU2V2, 1.0, ratioOf(Surf2), Standard_True, indicemin,
            indicemax);
  }
  else
  {
    const IntSurf_Quadric                 aQ = quadricOf(Surf2);
    GeomInt_TheImpPrmSvSurfacesOfWLApprox anEval(Surf1, aQ);
    perform(&anEval, aLine, ApproxXYZ, ApproxU1V1, ApproxU2V2, ratioOf(Surf1), 1.0, Standard_True, indicemin,
            indicemax);
  }
}

void GeomInt_WLApprox::Perform(const Handle(IntPatch_WLine)& aLine, const Standard_Boolean ApproxXYZ,
                               const Standard_Boolean ApproxU1V1, const Standard_Boolean ApproxU2V2,
                               const Standard_Integer indicemin, const Standard_Integer indicemax)
{
  perform(nullptr, aLine, ApproxXYZ, ApproxU1V1, ApproxU2V2, 1.0, 1.0, Standard_False, indicemin, indicemax);
}

void GeomInt_WLApprox::perform(ApproxInt_SvSurfaces* theEval, const Handle(IntPatch_WLine)& theLine,
                               const Standard_Boolean theXYZ, const Standard_Boolean theU1V1,
                               const Standard_Boolean theU2V2, const Standard_Real theRatio1,
                               const Standard_Real theRatio2, const Standard_Boolean theWithSurfaces,
                               const Standard_Integer theFirst, const Standard_Integer theLast)
{
  myMinFactorXYZ = myMinFactorUV = 0.0;
  myTolReached3d = myTolReached2d = 0.0;
  // With nothing requested or a null line the flag ends up false, which makes IsDone answer false
  // whatever the drivers still hold from an earlier run.
  myHasCurves                     = theXYZ || theU1V1 || theU2V2;
  if (!myHasCurves || theLine.IsNull())
  {
    myHasCurves = Standard_False;
    return;
  }

  // Chunk plan.  A chunk size below 1 asks for no cutting into chunks.
  Standard_Integer n = theLast - theFirst;
  // n counts intervals, not points, so 5 here means six points.
  myUseBezier        = n >= 5;
  if (myUseBezier)
  {
    myBezToBSpl.Reset();
    // The integer division makes the size a target rather than a strict limit: 59 intervals with a
    // size of 30 give k = 1 and stay whole, while 100 give k = 3 and chunks of 33.
    const Standard_Integer k = myNbPntMax >= 1 ? n / myNbPntMax : 0;
    if (k > 1)
      n = (theLast - theFirst) / k;
  }
  const Standard_Boolean isCutting = theWithSurfaces ? myUseBezier : Standard_True;

  // Normalisation: X, Y, Z, U1, V1, U2, V2 each as scale * c + offset.
  Standard_Real aC[14] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
  if (theXYZ)
    scaling3d(theLine, aC);
  if (theU1V1)
    scaling2d(theLine, Standard_True, theRatio1, aC + 6);
  if (theU2V2)
    scaling2d(theLine, Standard_False, theRatio2, aC + 10);
  // The smallest scale belongs to the widest coordinate, where a normalised error grows most on
  // the way back. Coordinates that were not requested take part with their initial scale of 1.
  myMinFactorXYZ = std::min(std::abs(aC[1]), std::min(std::abs(aC[3]), std::abs(aC[5])));
  myMinFactorUV  = std::min(std::min(std::abs(aC[7]), std::abs(aC[9])), std::min(std::abs(aC[11]), std::abs(aC[13])));

  // No member keeps the parametrization, so it is read back from the driver in order to survive
  // the Init calls below.
  Approx_ParametrizationType aPar;
  myComputeLineBezier.Parametrization(aPar);
  if (theWithSurfaces || !myRelativeTol)
  {
    // A tolerance in the caller's units has to be normalised like the points: with a widest extent
    // of 200 the scale is 0.005, and 1e-3 / 1.5 becomes about 3.3e-6.
    const Standard_Real aT3 = myRelativeTol ? myTol3d : myTol3d * myMinFactorXYZ;
    const Standard_Real aT2 = myRelativeTol ? myTol2d : myTol2d * myMinFactorUV;
    myComputeLine.Init(myDegMin, myDegMax, aT3, aT2, myNbIterMax, isCutting, aPar, Standard_False);
    myComputeLineBezier.Init(myDegMin, myDegMax, aT3, aT2, myNbIterMax, isCutting, aPar, Standard_False);
  }

  const Standard_Integer aNb3d = theXYZ ? 1 : 0;
  const Standard_Integer aNb2d = (theU1V1 ? 1 : 0) + (theU2V2 ? 1 : 0);
  // Curve numbers skip what was not requested: with the 3D curve and only the second parameter
  // curve, aNum2 is 1 + 1 + 0 = 2.
  const Standard_Integer aNum1 = theXYZ ? 2 : 1;
  const Standard_Integer aNum2 = 1 + aNb3d + (theU1V1 ? 1 : 0);
  // Poles back in the caller's units.
  auto aMapBack = [&](AppParCurves_MultiCurve& theMC) {
    // This inverts n = scale * c + offset into c = n / scale - offset / scale. Scale 0.25 and
    // offset -0.5 give shift 2 and factor 4, so 0 returns to 2 and 1 to 6.
    if (theXYZ)
      theMC.Transform(1, -aC[0] / aC[1], 1.0 / aC[1], -aC[2] / aC[3], 1.0 / aC[3], -aC[4] / aC[5], 1.0 / aC[5]);
    if (theU1V1)
      theMC.Transform2d(aNum1, -aC[6] / aC[7], 1.0 / aC[7], -aC[8] / aC[9], 1.0 / aC[9]);
    if (theU2V2)
      theMC.Transform2d(aNum2, -aC[10] / aC[11], 1.0 / aC[11], -aC[12] / aC[13], 1.0 / aC[13]);
  };

  Standard_Integer lo = theFirst, hi = theFirst + n;
  for (;;)
  {
    const GeomInt_TheMultiLineOfWLApprox aML(theLine, theEval, aNb3d, aNb2d, aC[0], aC[1], aC[2], aC[3], aC[4],
                                             aC[5], aC[6], aC[7], aC[8], aC[9], aC[10], aC[11], aC[12], aC[13],
                                             theU1V1, lo, hi);
    if (myUseBezier)
    {
      myComputeLineBezier.Perform(aML);
      // Leaving here skips the final join. The driver's count stays at zero, which is how IsDone
      // learns that a chunk failed.
      if (myComputeLineBezier.NbMultiCurves() == 0)
        return;
    }
    else
    {
      myComputeLine.Perform(aML);
    }
    // Has to run once per chunk, because the same driver is used again for the next one.
    UpdateTolReached();
    if (!myUseBezier)
    {
      aMapBack(myComputeLine.ChangeValue());
      return;
    }
    // Pieces are unscaled before they are appended, so the joined B-spline is already in the
    // caller's units.
    for (Standard_Integer i = myComputeLineBezier.NbMultiCurves(); i >= 1; --i)
      aMapBack(myComputeLineBezier.ChangeValue(i));
    for (Standard_Integer i = 1; i <= myComputeLineBezier.NbMultiCurves(); ++i)
      myBezToBSpl.Append(myComputeLineBezier.Value(i));
    if (hi >= theLast)
      break;
    // Neighbouring chunks share their border point. A tail shorter than half a chunk is merged
    // into the current one: for indices 0 to 100 and n = 33 the chunks are 0-33, 33-66 and 66-100,
    // as only one interval would remain after 99.
    lo = hi;
    hi = hi + n;
    if (theLast - hi < n / 2 || hi > theLast)
      hi = theLast;
  }
  myBezToBSpl.Perform();
}

void GeomInt_WLApprox::UpdateTolReached()
{
  if (myUseBezier)
  {
    // Keeps the worst error over the pieces of all chunks so far, whereas the B-spline branch
    // overwrites the values, its fit being a single one over the whole range.
    for (Standard_Integer i = 1; i <= myComputeLineBezier.NbMultiCurves(); ++i)
    {
      Standard_Real e3 = 0.0, e2 = 0.0;
      myComputeLineBezier.Error(i, e3, e2);
      myTolReached3d = std::max(myTolReached3d, e3);
      myTolReached2d = std::max(myTolReached2d, e2);
    }
  }
  else
  {
    myComputeLine.Error(myTolReached3d, myTolReached2d);
  }
}

// Dividing by the smallest scale gives the largest error the normalised one can stand for: 1e-6
// with scale 0.005 is reported as 1.5e-6 / 0.005 = 3e-4.
Standard_Real GeomInt_WLApprox::TolReached3d() const
{
  // The scales are positive (at most 1 / h), so the normalised error always
  // converts back to the caller's units.
  return myMinFactorXYZ > 0.0 ? 1.5 * myTolReached3d / myMinFactorXYZ : 1.5 * myTolReached3d;
}

Standard_Real GeomInt_WLApprox::TolReached2d() const
{
  return myMinFactorUV > 0.0 ? 1.5 * myTolReached2d / myMinFactorUV : 1.5 * myTolReached2d;
}

Standard_Boolean GeomInt_WLApprox::IsDone() const
{
  if (!myHasCurves)
    return Standard_False;
  // perform stops at the first chunk without pieces, so a count above zero means that no chunk
  // came out empty. The Bezier branch does not compare errors with the tolerance; the B-spline
  // branch does.
  return myUseBezier ? myComputeLineBezier.NbMultiCurves() > 0 : myComputeLine.IsToleranceReached();
}

// The index is ignored, as there is one multi-curve. Ask IsDone first, because after a failed
// chunk the join has not been run.
const AppParCurves_MultiBSpCurve& GeomInt_WLApprox::Value(const Standard_Integer) const
{
  return myUseBezier ? myBezToBSpl.Value() : myComputeLine.Value();
}
