/*
 * Places a section along a path with a frame driven by a guide and, when rotation is on, turns
 * that frame about its axis so that the section stays in contact with the guide. SetRotation
 * samples the contact at 21 path points into a table of (t, w) and (u, v): path parameter, guide
 * parameter, turning angle and section parameter. Each later evaluation interpolates the table for
 * a start, solves for the exact contact and turns the frame by the angle found. The path must be
 * set before Set, which fixes the scale between path and section law. The last failure is kept in
 * the status.
 */
#include <GeomFill_LocationGuide.hxx>

#include <ElCLib.hxx>
#include <Extrema_ExtCS.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_POnSurf.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomFill_FunctionGuide.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Gauss.hxx>
#include <math_Matrix.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_LocationGuide, GeomFill_LocationLaw)

namespace
{

// x brought within half a period T of r.
void alignOnPeriod(const Standard_Real r, const Standard_Real T, Standard_Real& x)
{
  // Whole periods go first, then at most one more step brings x within half a period. With r = 1,
  // T = 6 and x = 17, k is 2 and x becomes 5; that is still 4 away, so x ends at -1.
  const Standard_Real k = std::trunc((x - r) / T);
  x -= k * T;
  if (x - r > T / 2.0)
    x -= T;
  else if (x - r < -T / 2.0)
    x += T;
}
} // namespace

GeomFill_LocationGuide::GeomFill_LocationGuide(const Handle(GeomFill_TrihedronWithGuide)& Triedre)
    : myPoles2d(new TColgp_HArray2OfPnt2d(1, 2, 1, 21)),
      myLaw(Triedre),
      myNbPts(21),
      rotation(Standard_False),
      OrigParam1(0.0),
      OrigParam2(1.0),
      myFirstS(0.0),
      myLastS(0.0),
      myFirstLaw(-5.05e79),
      myLastLaw(-5.05e79),
      ratio(0.0),
      WithTrans(Standard_False),
      Trans(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0),
      TolRes(1, 3, 1.0e-6),
      Inf(1, 3, 0.0),
      Sup(1, 3, 0.0),
      X(1, 3, 0.0),
      R(1, 3, 0.0),
      myStatus(GeomFill_LawOk)
{
  myGuide = myLaw->Guide();
  // An open guide is lengthened by 1% at each end so that contacts near its ends can still be
  // found; a guide on [0, 1] becomes [-0.01, 1.01]. A periodic guide has no ends to extend.
  if (!myGuide->IsPeriodic())
  {
    const Standard_Real gF = myGuide->FirstParameter(), gL = myGuide->LastParameter();
    const Standard_Real d  = (gL - gF) / 100.0;
    myGuide                = myGuide->Trim(gF - d, gL + d, d * 1.0e-7);
  }
}

Standard_Real GeomFill_LocationGuide::lawParameter(const Standard_Real Param) const
{
  // Maps the path range linearly onto the section law's range. For a path on [0, 10] and a law on
  // [0, 1], ratio is 0.1 and the path parameter 5 gives 0.5.
  return myFirstLaw + (Param - myCurve->FirstParameter()) * ratio;
}

void GeomFill_LocationGuide::Set(const Handle(GeomFill_SectionLaw)& Section, const Standard_Boolean rotat,
                                 const Standard_Real SFirst, const Standard_Real SLast, const Standard_Real PrecAngle,
                                 Standard_Real& LastAngle)
{
  myStatus   = GeomFill_LawOk;
  myFirstLaw = SFirst;
  myLastLaw  = SLast;
  // The caller gets its own angle back unless the sampling below succeeds and replaces it.
  LastAngle  = PrecAngle;
  // The scale is computed only here, so a later path with another range needs a new call to Set.
  // It and the section must be in place before SetRotation, which evaluates the section law.
  ratio      = myCurve.IsNull() ? 0.0
                                : (SLast - SFirst) / (myCurve->LastParameter() - myCurve->FirstParameter());
  mySec      = Section;
  if (rotat)
    SetRotation(PrecAngle, LastAngle);
  else
    rotation = Standard_False;
}

void GeomFill_LocationGuide::EraseRotation()
{
  rotation = Standard_False;
  // Only a contact failure is cleared, because it no longer matters without rotation; an error of
  // the trihedron itself stays.
  if (myStatus == GeomFill_GuideContactFailed)
    myStatus = GeomFill_LawOk;
}

void GeomFill_LocationGuide::SetRotation(const Standard_Real, Standard_Real& LastAngle)
{
  // Sampling walks along the path, so a path is required; the section must have been given through
  // Set as well.
  if (myCurve.IsNull())
    throw Standard_ConstructionError("GeomFill_LocationGuide::The path is not setted !!");
  const Standard_Real f = myCurve->FirstParameter(), l = myCurve->LastParameter();
  const Standard_Real gF = myGuide->FirstParameter(), gL = myGuide->LastParameter();
  const Standard_Real aJump = (gL - gF) / 5.0;
  Standard_Integer    aNbPoles, aNbKnots, aDegree;
  mySec->SectionShape(aNbPoles, aNbKnots, aDegree);

  Standard_Real      anError  = 1.0e-9;
  // A constant section is fetched once and copied for each sample; otherwise its poles are
  // evaluated anew at every sample.
  const Standard_Boolean isConst = mySec->IsConstant(anError) && anError <= 1.0e-9;
  Handle(Geom_Curve) aConstSection;
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  TColStd_Array1OfReal    aKnots(1, aNbKnots), aWeights(1, aNbPoles);
  TColgp_Array1OfPnt      aPoles(1, aNbPoles);
  if (isConst)
  {
    aConstSection = mySec->ConstantSection();
    myFirstS      = aConstSection->FirstParameter();
    myLastS       = aConstSection->LastParameter();
  }
  else
  {
    mySec->Mults(aMults);
    mySec->Knots(aKnots);
    myFirstS = aKnots(1);
    myLastS  = aKnots(aNbKnots);
  }
  const Standard_Boolean isSecPeriodic = mySec->IsUPeriodic();
  const Standard_Real    aSecPeriod    = myLastS - myFirstS;
  // Bounds of the later root searches, in the order guide parameter, angle, section parameter.
  // Guide and section get a margin of 10% of their range, and the angle has half a turn on either
  // side of [0, 2 pi].
  Inf(1)                               = gF - (gL - gF) / 10.0;
  Inf(2)                               = -M_PI;
  Inf(3)                               = myFirstS - aSecPeriod / 10.0;
  Sup(1)                               = gL + (gL - gF) / 10.0;
  Sup(2)                               = 3.0 * M_PI;
  Sup(3)                               = myLastS + aSecPeriod / 10.0;

  gp_Vec T, N, B;
  for (Standard_Integer i = 1; i <= myNbPts; ++i)
  {
    const Standard_Real t = ((myNbPts - i) * f + (i - 1) * l) / (myNbPts - 1);
    const gp_Pnt        P = myCurve->Value(t);
    if (!myLaw->D0(t, T, N, B))
    {
      // A failed sample leaves before LastAngle and rotation are written, so a partly filled table
      // never switches the rotation on by itself.
      myStatus = myLaw->ErrorStatus();
      return;
    }
    gp_Vec aDir = T.Normalized();
    if (WithTrans)
    {
      // The fixed matrix may tilt the frame, so the axis of revolution is the third column after
      // it is applied.
      gp_Mat aM;
      aM.SetCols(N.XYZ(), B.XYZ(), T.XYZ());
      aM *= Trans;
      aDir = gp_Vec(aM.Column(3)).Normalized();
    }

    // The section placed in the frame (P, axis, N) and its revolution.
    Handle(Geom_Curve) aSection;
    // Copied because Transform below changes the curve in place; without it each placement would
    // add to the previous one.
    if (isConst)
      aSection = Handle(Geom_Curve)::DownCast(aConstSection->Copy());
    else
    {
      mySec->D0(lawParameter(t), aPoles, aWeights);
      if (mySec->IsRational())
        aSection = new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, aDegree, isSecPeriodic, Standard_True);
      else
        aSection = new Geom_BSplineCurve(aPoles, aKnots, aMults, aDegree, isSecPeriodic);
    }
    aSection = new Geom_TrimmedCurve(aSection, myFirstS, myLastS);
    const gp_Dir anAxis(aDir);
    // Removes from N its part along the axis, since a tilted axis need not be perpendicular to N.
    const gp_Vec anX = N - (N * gp_Vec(anAxis)) * gp_Vec(anAxis);
    gp_Trsf      aPlace;
    // Takes coordinates in the frame at P to world coordinates, so the section's origin lands on
    // P, its X on N and its Z on the axis.
    aPlace.SetTransformation(gp_Ax3(P, anAxis, gp_Dir(anX)), gp_Ax3());
    aSection->Transform(aPlace);
    Handle(Geom_SurfaceOfRevolution) aRevol = new Geom_SurfaceOfRevolution(aSection, gp_Ax1(P, anAxis));

    Standard_Real    w = 0.0, u = 0.0, v = 0.0;
    Standard_Boolean isFound = Standard_False;
    GeomAdaptor_Surface anAdSurf(aRevol);
    // Turning the section about the axis sweeps this surface, so a point shared with the guide
    // gives the angle u and the section parameter v at once. The closest of the solutions is kept.
    Extrema_ExtCS    anExt(myGuide->Curve(), anAdSurf, Precision::Confusion(), Precision::Confusion());
    if (anExt.IsDone() && anExt.NbExt() > 0)
    {
      Standard_Integer aBest = 1;
      for (Standard_Integer j = 2; j <= anExt.NbExt(); ++j)
        if (anExt.SquareDistance(j) < anExt.SquareDistance(aBest))
          aBest = j;
      Extrema_POnCurv aPC;
      Extrema_POnSurf aPS;
      anExt.Points(aBest, aPC, aPS);
      w = aPC.Parameter();
      aPS.Parameter(u, v);
      isFound = Standard_True;
    }
    else if (i > 1)
    {
      // When the extrema give nothing, a root search starts from the previous sample's contact.
      // The first sample has no predecessor and therefore depends on the extrema alone.
      GeomFill_FunctionGuide aFunc(mySec, myGuide, lawParameter(t));
      aFunc.SetParam(lawParameter(t), P, T.XYZ(), N.XYZ());
      math_Vector aStart(1, 3);
      aStart(1) = myPoles2d->Value(1, i - 1).Y();
      aStart(2) = myPoles2d->Value(2, i - 1).X();
      aStart(3) = myPoles2d->Value(2, i - 1).Y();
      math_FunctionSetRoot aSolver(aFunc, TolRes, 100);
      aSolver.Perform(aFunc, aStart, Inf, Sup, Standard_False);
      // Convergence alone is not enough: the residual must also be below the square of the guide
      // tolerance, 1e-12 for the initial 1e-6.
      if (aSolver.IsDone() && aSolver.Residual().Norm() < TolRes(1) * TolRes(1))
      {
        w       = aSolver.Root()(1);
        u       = aSolver.Root()(2);
        v       = aSolver.Root()(3);
        isFound = Standard_True;
      }
    }
    if (!isFound)
    {
      myStatus = GeomFill_GuideContactFailed;
      return;
    }
    // Neighbouring samples must be continuous because InitX interpolates between them. If u went
    // from 6.2 to 0.05, the midpoint would be about 3.1, half a turn off; aligned, 0.05 becomes
    // about 6.33.
    if (i > 1)
    {
      const Standard_Real aPrevW = myPoles2d->Value(1, i - 1).Y();
      const Standard_Real aPrevU = myPoles2d->Value(2, i - 1).X();
      const Standard_Real aPrevV = myPoles2d->Value(2, i - 1).Y();
      // The guide parameter is shifted only after a jump of more than a fifth of the guide, and
      // only where the guide closes on itself.
      if (std::abs(w - aPrevW) > aJump && myGuide->IsPeriodic())
        alignOnPeriod(aPrevW, myGuide->Period(), w);
      if (std::abs(u - aPrevU) > M_PI)
        alignOnPeriod(aPrevU, 2.0 * M_PI, u);
      if (isSecPeriodic)
        alignOnPeriod(aPrevV, aSecPeriod, v);
    }
    myPoles2d->SetValue(1, i, gp_Pnt2d(t, w));
    myPoles2d->SetValue(2, i, gp_Pnt2d(u, v));
  }
  // The table angle may have run past a full turn, so LastAngle carries the accumulated turning
  // and not a value reduced to one period.
  LastAngle = myPoles2d->Value(2, myNbPts).X();
  rotation  = Standard_True;
}

void GeomFill_LocationGuide::InitX(const Standard_Real Param)
{
  // Bisection for the neighbouring samples lo and hi around Param. The two tests first settle a
  // Param equal to an end of the table; one beyond the ends falls to the end pair and is
  // extrapolated.
  Standard_Integer lo = 1, hi = myNbPts;
  if (Param == myPoles2d->Value(1, 1).X())
    hi = 2;
  if (Param == myPoles2d->Value(1, hi).X())
    lo = hi - 1;
  while (lo + 1 != hi)
  {
    const Standard_Integer mid = (lo + hi) / 2;
    const Standard_Real    x   = myPoles2d->Value(1, mid).X();
    if (Param > x)
      lo = mid;
    else if (Param < x)
      hi = mid;
    else
    {
      lo = mid;
      hi = mid + 1;
    }
  }
  const Standard_Real xlo = myPoles2d->Value(1, lo).X(), xhi = myPoles2d->Value(1, hi).X();
  const Standard_Real d   = xhi - xlo;
  // Linear weights: between samples at 2 and 4, Param = 2.5 gives a = 0.75 and b = 0.25. Samples
  // closer than 1e-7 are averaged instead, which avoids dividing by almost nothing.
  const Standard_Real a   = d > 1.0e-7 ? (xhi - Param) / d : 0.5;
  const Standard_Real b   = d > 1.0e-7 ? (Param - xlo) / d : 0.5;
  X(1)                    = a * myPoles2d->Value(1, lo).Y() + b * myPoles2d->Value(1, hi).Y();
  X(2)                    = a * myPoles2d->Value(2, lo).X() + b * myPoles2d->Value(2, hi).X();
  X(3)                    = a * myPoles2d->Value(2, lo).Y() + b * myPoles2d->Value(2, hi).Y();
  // Interpolation runs on the unrolled table values; each periodic unknown is then brought back to
  // its base period, so that the start lies within the bounds given to the solver.
  if (myGuide->IsPeriodic())
    X(1) = ElCLib::InPeriod(X(1), myGuide->FirstParameter(), myGuide->LastParameter());
  X(2) = ElCLib::InPeriod(X(2), 0.0, 2.0 * M_PI);
  if (mySec->IsUPeriodic())
    X(3) = ElCLib::InPeriod(X(3), myFirstS, myLastS);
}

Standard_Boolean GeomFill_LocationGuide::solveContact(const Standard_Real Param, GeomFill_FunctionGuide& aFunc)
{
  // Needs the table of SetRotation, so callers come here only when rotation is on. The contact is
  // left in R as (w, u, v) and stands until the next search.
  InitX(Param);
  math_FunctionSetRoot aSolver(aFunc, TolRes, 100);
  aSolver.Perform(aFunc, X, Inf, Sup, Standard_False);
  if (!aSolver.IsDone())
  {
    myStatus = GeomFill_GuideContactFailed;
    return Standard_False;
  }
  R = aSolver.Root();
  return Standard_True;
}

void GeomFill_LocationGuide::SetCurve(const Handle(Adaptor3d_HCurve)& C)
{
  myCurve   = C;
  myTrimmed = C;
  // A null path is stored but not passed on to the trihedron law.
  if (C.IsNull())
    return;
  myLaw->SetCurve(C);
  // The origins reach the trihedron law only here, so SetOrigine has an effect from the next
  // SetCurve on.
  myLaw->Origine(OrigParam1, OrigParam2);
  myStatus = myLaw->ErrorStatus();
  // The contact table belongs to the former path and has to be sampled again; the resulting last
  // angle is not needed here.
  if (rotation)
  {
    Standard_Real aLast;
    SetRotation(0.0, aLast);
  }
}

const Handle(Adaptor3d_HCurve)& GeomFill_LocationGuide::GetCurve() const
{
  return myCurve;
}

void GeomFill_LocationGuide::SetTrsf(const gp_Mat& Transfo)
{
  Trans     = Transfo;
  WithTrans = differsFromIdentity(Trans);
}

Handle(GeomFill_LocationLaw) GeomFill_LocationGuide::Copy() const
{
  Handle(GeomFill_TrihedronWithGuide) aLaw = Handle(GeomFill_TrihedronWithGuide)::DownCast(myLaw->Copy());
  Handle(GeomFill_LocationGuide)      aCopy = new GeomFill_LocationGuide(aLaw);
  // Order matters: the origins come before SetCurve, which hands them to the law, and the path
  // comes before Set, which needs it for the scale and the sampling.
  aCopy->SetOrigine(OrigParam1, OrigParam2);
  aCopy->SetCurve(myCurve);
  Standard_Real aLast;
  aCopy->Set(mySec, rotation, myFirstLaw, myLastLaw, 0.0, aLast);
  aCopy->SetTrsf(Trans);
  return aCopy;
}

Standard_Boolean GeomFill_LocationGuide::D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V)
{
  gp_Pnt aP;
  myCurve->D0(Param, aP);
  V.SetXYZ(aP.XYZ());
  gp_Vec T, N, B;
  if (!myLaw->D0(Param, T, N, B))
  {
    myStatus = myLaw->ErrorStatus();
    return Standard_False;
  }
  M.SetCols(N.XYZ(), B.XYZ(), T.XYZ());
  if (WithTrans)
    M *= Trans;
  if (!rotation)
    return Standard_True;
  GeomFill_FunctionGuide aFunc(mySec, myGuide, lawParameter(Param));
  // The contact is sought with the columns of M, so a fixed matrix, if there is one, is already
  // taken into account.
  aFunc.SetParam(Param, aP, M.Column(3), M.Column(1));
  if (!solveContact(Param, aFunc))
    return Standard_False;
  gp_Mat aRot;
  // Turns the first two columns about the third by the contact angle; the axis itself does not
  // move. If the search failed above, M holds the unturned frame.
  aRot.SetRotation(M.Column(3), R(2));
  M.SetCols(aRot * M.Column(1), aRot * M.Column(2), M.Column(3));
  return Standard_True;
}

Standard_Boolean GeomFill_LocationGuide::D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V, TColgp_Array1OfPnt2d&)
{
  return D0(Param, M, V);
}

Standard_Boolean GeomFill_LocationGuide::D1(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV,
                                            TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&)
{
  gp_Pnt aP;
  myCurve->D1(Param, aP, DV);
  V.SetXYZ(aP.XYZ());
  gp_Vec T, DT, N, DN, B, DB;
  if (!myLaw->D1(Param, T, DT, N, DN, B, DB))
  {
    myStatus = myLaw->ErrorStatus();
    return Standard_False;
  }
  M.SetCols(N.XYZ(), B.XYZ(), T.XYZ());
  DM.SetCols(DN.XYZ(), DB.XYZ(), DT.XYZ());
  if (WithTrans)
  {
    M *= Trans;
    DM *= Trans;
  }
  if (!rotation)
    return Standard_True;
  // The turned frame's derivative is offered only without a fixed matrix.
  if (WithTrans)
    return Standard_False;
  GeomFill_FunctionGuide aFunc(mySec, myGuide, lawParameter(Param));
  aFunc.SetParam(Param, aP, T.XYZ(), N.XYZ());
  if (!solveContact(Param, aFunc))
    return Standard_False;

  // The contact point moves with the frame: differentiate
  // G(w) - S(u, v; t) = 0, so J X' = dS/dt at fixed (u, v).
  const Standard_Real u = R(2), v = R(3);
  const Standard_Real c = std::cos(u), s = std::sin(u);
  const gp_XYZ aLocal = aFunc.LocalPoint(v);
  // Speed of the section point with its angle and section parameter held still: the path's speed
  // plus the local coordinates carried by the derivatives of the turned frame.
  const gp_Vec aDS    = DV + aLocal.X() * (c * DN + s * DB) + aLocal.Y() * (c * DB - s * DN) + aLocal.Z() * DT;
  math_Matrix  J(1, 3, 1, 3);
  aFunc.Derivatives(R, J);
  // A singular matrix means the contact cannot be followed to first order, for instance where the
  // guide is tangent to the swept surface; the call then fails without changing the status.
  math_Gauss aGauss(J, 1.0e-20);
  if (!aGauss.IsDone())
    return Standard_False;
  math_Vector aRhs(1, 3), aDX(1, 3);
  for (Standard_Integer i = 1; i <= 3; ++i)
    aRhs(i) = aDS.Coord(i);
  aGauss.Solve(aRhs, aDX);
  // Only the speed of the angle enters the frame's derivative; those of w and v are dropped.
  const Standard_Real du = aDX(2);

  const gp_Vec aN = c * N + s * B;
  const gp_Vec aB = c * B - s * N;
  // Product rule on the turned axes: the frame's own derivative plus the turning speed times the
  // other axis. For a frame that does not vary and du = 0.5, aDN is half of aB and aDB is minus
  // half of aN.
  const gp_Vec aDN = c * DN + s * DB + du * aB;
  const gp_Vec aDB = c * DB - s * DN - du * aN;
  M.SetCols(aN.XYZ(), aB.XYZ(), T.XYZ());
  DM.SetCols(aDN.XYZ(), aDB.XYZ(), DT.XYZ());
  return Standard_True;
}

Standard_Boolean GeomFill_LocationGuide::D2(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV,
                                            gp_Mat& D2M, gp_Vec& D2V, TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&,
                                            TColgp_Array1OfVec2d&)
{
  gp_Pnt aP;
  myCurve->D2(Param, aP, DV, D2V);
  V.SetXYZ(aP.XYZ());
  gp_Vec T, DT, D2T, N, DN, D2N, B, DB, D2B;
  if (!myLaw->D2(Param, T, DT, D2T, N, DN, D2N, B, DB, D2B))
  {
    myStatus = myLaw->ErrorStatus();
    return Standard_False;
  }
  // Second derivatives are given for the unturned frame only. With rotation on the call returns
  // false, having written the path's point and derivatives but none of the matrices.
  if (rotation)
    return Standard_False;
  M.SetCols(N.XYZ(), B.XYZ(), T.XYZ());
  DM.SetCols(DN.XYZ(), DB.XYZ(), DT.XYZ());
  D2M.SetCols(D2N.XYZ(), D2B.XYZ(), D2T.XYZ());
  if (WithTrans)
  {
    M *= Trans;
    DM *= Trans;
    D2M *= Trans;
  }
  return Standard_True;
}

Standard_Integer GeomFill_LocationGuide::NbIntervals(const GeomAbs_Shape S) const
{
  TColStd_SequenceOfReal aBounds;
  fusedIntervals(*myTrimmed, *myLaw, S, aBounds);
  // Intervals writes one value more than this count: bounds 0, 1, 2 and 3 make three intervals, so
  // its array needs four places.
  return aBounds.Length() - 1;
}

void GeomFill_LocationGuide::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  TColStd_SequenceOfReal aBounds;
  fusedIntervals(*myTrimmed, *myLaw, S, aBounds);
  for (Standard_Integer i = 1; i <= aBounds.Length(); ++i)
    T(T.Lower() + i - 1) = aBounds(i);
}

void GeomFill_LocationGuide::SetInterval(const Standard_Real First, const Standard_Real Last)
{
  // The trihedron law and the trimmed path are kept on the same interval, because the fused bounds
  // and the averages draw on both.
  myLaw->SetInterval(First, Last);
  myTrimmed = myCurve->Trim(First, Last, 0.0);
}

void GeomFill_LocationGuide::GetInterval(Standard_Real& First, Standard_Real& Last) const
{
  First = myTrimmed->FirstParameter();
  Last  = myTrimmed->LastParameter();
}

void GeomFill_LocationGuide::GetDomain(Standard_Real& First, Standard_Real& Last) const
{
  First = myCurve->FirstParameter();
  Last  = myCurve->LastParameter();
}

void GeomFill_LocationGuide::Resolution(const Standard_Integer, const Standard_Real Tol, Standard_Real& TolU,
                                        Standard_Real& TolV) const
{
  TolU = TolV = Tol / 100.0;
}

void GeomFill_LocationGuide::SetTolerance(const Standard_Real Tol3d, const Standard_Real)
{
  // The guide's own resolution turns the 3D tolerance into a guide parameter step, while the angle
  // and the section parameter get a hundredth of it: 1e-4 gives 1e-6.
  TolRes(1) = myGuide->Resolution(Tol3d);
  Resolution(1, Tol3d, TolRes(2), TolRes(3));
}

void GeomFill_LocationGuide::GetAverageLaw(gp_Mat& AM, gp_Vec& AV)
{
  gp_Vec aT, aN, aB;
  myLaw->GetAverageLaw(aT, aN, aB);
  AM.SetCols(aT.XYZ(), aN.XYZ(), aB.XYZ());
  const Standard_Real f     = myTrimmed->FirstParameter();
  const Standard_Real aStep = (myTrimmed->LastParameter() - f) / myNbPts;
  gp_XYZ              aSum(0.0, 0.0, 0.0);
  // 21 steps make 22 points with both ends, hence the division by myNbPts + 1.
  for (Standard_Integer i = 0; i <= myNbPts; ++i)
    aSum += myTrimmed->Value(f + i * aStep).XYZ();
  AV.SetXYZ(aSum / (myNbPts + 1));
}

void GeomFill_LocationGuide::Rotation(gp_Pnt&) const
{
  throw Standard_NotImplemented("GeomFill_LocationGuide::Rotation");
}

Handle(Geom_Curve) GeomFill_LocationGuide::Section() const
{
  // Applies to a section law that is constant; SetRotation asks for this curve only after checking
  // that.
  return mySec->ConstantSection();
}

Handle(Adaptor3d_HCurve) GeomFill_LocationGuide::Guide() const
{
  return myGuide;
}

void GeomFill_LocationGuide::SetOrigine(const Standard_Real Param1, const Standard_Real Param2)
{
  OrigParam1 = Param1;
  OrigParam2 = Param2;
}

GeomFill_PipeError GeomFill_LocationGuide::ComputeAutomaticLaw(Handle(TColgp_HArray1OfPnt2d)& ParAndRad) const
{
  ParAndRad             = new TColgp_HArray1OfPnt2d(1, myNbPts);
  const Standard_Real f = myCurve->FirstParameter(), l = myCurve->LastParameter();
  gp_Vec              T, N, B;
  for (Standard_Integer i = 1; i <= myNbPts; ++i)
  {
    const Standard_Real t = ((myNbPts - i) * f + (i - 1) * l) / (myNbPts - 1);
    const gp_Pnt        P = myCurve->Value(t);
    if (!myLaw->D0(t, T, N, B))
      return myLaw->ErrorStatus();
    // CurrentPointOnGuide is read right after D0 because it refers to the law's latest evaluation.
    // Each entry pairs the path parameter with the distance to the guide: a path point 3 away from
    // it at t = 2 gives (2, 3).
    ParAndRad->SetValue(i, gp_Pnt2d(t, P.Distance(myLaw->CurrentPointOnGuide())));
  }
  return GeomFill_LawOk;
}
