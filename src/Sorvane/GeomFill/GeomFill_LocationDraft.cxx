/*
 * Computes the moving frame of a draft sweep and, where it applies, the trace of the draft line on
 * the stop surface with its derivatives. Setters that change the path, angle or surface run
 * Prepare, which samples the intersections into a table and decides whether the 2D curves exist.
 * The evaluations then take the frame from the trihedron law, interpolate the table for a start
 * and refine it by Newton. Derivatives of the meeting point come from differentiating the meeting
 * equations, not from differences. The path must be set before anything is evaluated.
 */
#include <GeomFill_LocationDraft.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill_FunctionDraft.hxx>
#include <GeomFill_Tensor.hxx>
#include <Geom_Line.hxx>
#include <IntCurveSurface_HInter.hxx>
#include <gp.hxx>
#include <math_Gauss.hxx>
#include <math_Matrix.hxx>
#include <math_NewtonFunctionSetRoot.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_LocationDraft, GeomFill_LocationLaw)

namespace
{
// The draft line's direction cos(a) B + sin(a) N turns with the frame; its
// derivatives are handed to the function's path derivatives with the
// angle pi/2, whose sine is exactly one.
constexpr Standard_Real THE_WHOLE = M_PI / 2.0;

// The draft line through thePoint along theDir.
Handle(Adaptor3d_HCurve) draftLine(const gp_Pnt& thePoint, const gp_Vec& theDir)
{
  // gp_Dir normalises the direction, so the line parameter w is a length; it also rejects a null
  // vector.
  return new GeomAdaptor_HCurve(new Geom_Line(thePoint, gp_Dir(theDir)));
}
} // namespace

// The table has 82 entries, two for each of the 41 samples: entry 2i-1 holds (w, t) and entry 2i
// holds (u, v). Sample 3, for instance, sits in entries 5 and 6.
GeomFill_LocationDraft::GeomFill_LocationDraft(const gp_Dir& Direction, const Standard_Real Angle)
    : myPoles2d(new TColgp_HArray1OfPnt2d(1, 82)),
      myLaw(new GeomFill_DraftTrihedron(gp_Vec(Direction), Angle)),
      myDir(Direction),
      myAngle(Angle),
      myNbPts(41),
      myIntersec(Standard_False),
      WithTrans(Standard_False)
{
}

void GeomFill_LocationDraft::SetStopSurf(const Handle(Adaptor3d_HSurface)& Surf)
{
  mySurf = Surf;
  Prepare();
}

void GeomFill_LocationDraft::SetAngle(const Standard_Real Angle)
{
  myAngle = Angle;
  // The trihedron must have the new angle before Prepare, which reads its frames to aim the
  // sampled draft lines.
  myLaw->SetAngle(Angle);
  Prepare();
}

void GeomFill_LocationDraft::SetCurve(const Handle(Adaptor3d_HCurve)& C)
{
  myCurve   = C;
  // A new path drops any interval set earlier: the trimmed path is the whole path again.
  myTrimmed = C;
  myLaw->SetCurve(C);
  Prepare();
}

const Handle(Adaptor3d_HCurve)& GeomFill_LocationDraft::GetCurve() const
{
  return myCurve;
}

void GeomFill_LocationDraft::SetTrsf(const gp_Mat& Transfo)
{
  Trans     = Transfo;
  // The flag spares each evaluation a matrix product when the fixed matrix is the identity.
  WithTrans = differsFromIdentity(Trans);
}

Handle(GeomFill_LocationLaw) GeomFill_LocationDraft::Copy() const
{
  Handle(GeomFill_LocationDraft) aCopy = new GeomFill_LocationDraft(myDir, myAngle);
  // With no surface yet, this call samples nothing; the table of the copy is built once, by
  // SetStopSurf below.
  aCopy->SetCurve(myCurve);
  aCopy->SetStopSurf(mySurf);
  if (WithTrans)
    aCopy->SetTrsf(Trans);
  return aCopy;
}

void GeomFill_LocationDraft::Prepare()
{
  // Without both a surface and a path there is nothing to intersect, so the law offers the frame
  // alone.
  if (mySurf.IsNull() || myCurve.IsNull())
  {
    myIntersec = Standard_False;
    return;
  }
  myIntersec                 = Standard_True;
  const Standard_Real f      = myCurve->FirstParameter();
  const Standard_Real l      = myCurve->LastParameter();
  const Standard_Real aCos   = std::cos(myAngle);
  const Standard_Real aSin   = std::sin(myAngle);
  gp_Vec              T(0.0, 0.0, 0.0), N(0.0, 0.0, 0.0), B(0.0, 0.0, 0.0);
  IntCurveSurface_HInter anInter;
  for (Standard_Integer i = 1; i <= myNbPts; ++i)
  {
    // The first and last samples lie exactly on the path's ends.
    const Standard_Real t = i == 1         ? f
                            : i == myNbPts ? l
                                           : ((myNbPts - i) * f + (i - 1) * l) / (myNbPts - 1);
    const gp_Pnt P        = myCurve->Value(t);
    myLaw->D0(t, T, N, B);
    // Unit vector at the draft angle between B and N: an angle of 0 gives B, and pi/2 gives N.
    const gp_Vec aD = aCos * B + aSin * N;
    anInter.Perform(draftLine(P, aD), mySurf);
    // A single sample without a crossing switches the 2D curves off for the whole path, since the
    // table would have a gap to interpolate across.
    if (anInter.IsDone() && anInter.NbPoints() > 0)
    {
      // Among several crossings the one with the lowest line parameter is kept. W is signed, so -3
      // is chosen before 2.
      Standard_Integer aBest = 1;
      for (Standard_Integer j = 2; j <= anInter.NbPoints(); ++j)
        if (anInter.Point(j).W() < anInter.Point(aBest).W())
          aBest = j;
      const IntCurveSurface_IntersectionPoint& aPoint = anInter.Point(aBest);
      myPoles2d->SetValue(2 * i - 1, gp_Pnt2d(aPoint.W(), t));
      myPoles2d->SetValue(2 * i, gp_Pnt2d(aPoint.U(), aPoint.V()));
    }
    else
      myIntersec = Standard_False;
  }
}

void GeomFill_LocationDraft::startingPoint(const Standard_Real theT, Standard_Real& theW, Standard_Real& theU,
                                           Standard_Real& theV) const
{
  const TColgp_Array1OfPnt2d& aTab   = myPoles2d->Array1();
  const Standard_Integer      aLastK = 2 * myNbPts - 1;
  // At or beyond an end of the path the end sample is the start.
  Standard_Integer k = theT <= aTab(1).Y() ? 1 : (theT >= aTab(aLastK).Y() ? aLastK : 0);
  if (k == 0)
  {
    // Steps over the odd entries, which carry t, to the first sample not before theT. As theT is
    // past the first sample here, k ends at 3 or more and k - 2 stays in the table.
    k = 1;
    while (k < 2 * myNbPts && theT > aTab(k).Y())
      k += 2;
    const Standard_Real tk = aTab(k).Y();
    if (std::abs(tk - theT) > gp::Resolution())
    {
      // Linear weights between the two neighbours. With samples at t = 2 and t = 3 and theT =
      // 2.25, a is 0.75 for the lower sample and b is 0.25 for the upper one.
      const Standard_Real tlo = aTab(k - 2).Y();
      const Standard_Real a   = (theT - tk) / (tlo - tk);
      const Standard_Real b   = (tlo - theT) / (tlo - tk);
      theW                    = a * aTab(k - 2).X() + b * aTab(k).X();
      theU                    = a * aTab(k - 1).X() + b * aTab(k + 1).X();
      theV                    = a * aTab(k - 1).Y() + b * aTab(k + 1).Y();
      return;
    }
  }
  theW = aTab(k).X();
  theU = aTab(k + 1).X();
  theV = aTab(k + 1).Y();
}

void GeomFill_LocationDraft::frameMatrix(const gp_Vec& theN, const gp_Vec& theB, const gp_Vec& theT,
                                         gp_Mat& M) const
{
  // Columns go in the order N, B, T. The fixed matrix multiplies on the right; being constant, it
  // applies in the same way to the derivative matrices, which also pass through here.
  M.SetCols(theN.XYZ(), theB.XYZ(), theT.XYZ());
  if (WithTrans)
    M *= Trans;
}

Standard_Boolean GeomFill_LocationDraft::meetStopSurface(const Standard_Real theT, GeomFill_FunctionDraft& theFunc,
                                                         const Standard_Real theXTol, const Standard_Real theFTol,
                                                         const Standard_Integer theNbIter, math_Vector& theX) const
{
  math_Vector aStart(1, 3), aTol(1, 3, theXTol);
  startingPoint(theT, aStart(1), aStart(2), aStart(3));
  // The unknowns are ordered (w, u, v), and the search has no bounds, so a good start from the
  // table decides which crossing it reaches.
  math_NewtonFunctionSetRoot aNewton(theFunc, aTol, theFTol, theNbIter);
  aNewton.Perform(theFunc, aStart);
  if (!aNewton.IsDone())
    return Standard_False;
  theX = aNewton.Root();
  return Standard_True;
}

Standard_Boolean GeomFill_LocationDraft::D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V)
{
  gp_Pnt aP;
  // This overload reads the trimmed path and never searches for the stop surface.
  myTrimmed->D0(Param, aP);
  V.SetXYZ(aP.XYZ());
  gp_Vec T, N, B;
  if (!myLaw->D0(Param, T, N, B))
    return Standard_False;
  frameMatrix(N, B, T, M);
  return Standard_True;
}

Standard_Boolean GeomFill_LocationDraft::D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V,
                                            TColgp_Array1OfPnt2d& Poles2d)
{
  gp_Pnt aP;
  myCurve->D0(Param, aP);
  V.SetXYZ(aP.XYZ());
  gp_Vec T, N, B;
  if (!myLaw->D0(Param, T, N, B))
    return Standard_False;
  frameMatrix(N, B, T, M);
  // With no intersection the frame is the whole answer; the call succeeds and Poles2d is left as
  // it came.
  if (!myIntersec)
    return Standard_True;
  GeomFill_FunctionDraft aFunc(mySurf, draftLine(aP, std::cos(myAngle) * B + std::sin(myAngle) * N));
  math_Vector            X(1, 3);
  if (!meetStopSurface(Param, aFunc, 1.0e-5, 1.0e-7, 100, X))
    return Standard_False;
  // Here the surface curve comes first and (w, t) second, the reverse of the order used in the
  // sample table.
  Poles2d(1) = gp_Pnt2d(X(2), X(3));
  Poles2d(2) = gp_Pnt2d(X(1), Param);
  return Standard_True;
}

Standard_Boolean GeomFill_LocationDraft::D1(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV,
                                            TColgp_Array1OfPnt2d& Poles2d, TColgp_Array1OfVec2d& DPoles2d)
{
  gp_Pnt aP;
  myCurve->D1(Param, aP, DV);
  V.SetXYZ(aP.XYZ());
  gp_Vec T, DT, N, DN, B, DB;
  if (!myLaw->D1(Param, T, DT, N, DN, B, DB))
    return Standard_False;
  frameMatrix(N, B, T, M);
  frameMatrix(DN, DB, DT, DM);
  if (!myIntersec)
    return Standard_True;

  const Standard_Real c = std::cos(myAngle), s = std::sin(myAngle);
  GeomFill_FunctionDraft aFunc(mySurf, draftLine(aP, c * B + s * N));
  math_Vector            X(1, 3);
  // Tolerances are ten times looser than in D0. On failure the frame and its derivatives are
  // already written, but the 2D values are not.
  if (!meetStopSurface(Param, aFunc, 1.0e-4, 1.0e-6, 100, X))
    return Standard_False;
  Poles2d(1) = gp_Pnt2d(X(2), X(3));
  Poles2d(2) = gp_Pnt2d(X(1), Param);

  // Implicit derivative of the meeting point along the path, the turning
  // of the draft direction included.
  math_Vector                Et(1, 3), DX(1, 3);
  math_Matrix                J(1, 3, 1, 3);
  aFunc.DerivT(myTrimmed, Param, X(1), c * DB + s * DN, THE_WHOLE, Et);
  aFunc.Derivatives(X, J);
  // A pivot below 1e-20 counts as singular, as can happen when the draft line is tangent to the
  // surface; the meeting point then has no defined speed.
  math_Gauss aGauss(J, 1.0e-20);
  if (!aGauss.IsDone())
    return Standard_False;
  // The meeting equation F(X(t), t) = 0 differentiates to J X' + dF/dt = 0, hence the sign change
  // before solving.
  Et.Multiply(-1.0);
  aGauss.Solve(Et, DX);
  DPoles2d(1) = gp_Vec2d(DX(2), DX(3));
  // The second coordinate of this curve is t itself, so its first derivative is exactly 1 and its
  // second is 0.
  DPoles2d(2) = gp_Vec2d(DX(1), 1.0);
  return Standard_True;
}

Standard_Boolean GeomFill_LocationDraft::D2(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV,
                                            gp_Mat& D2M, gp_Vec& D2V, TColgp_Array1OfPnt2d& Poles2d,
                                            TColgp_Array1OfVec2d& DPoles2d, TColgp_Array1OfVec2d& D2Poles2d)
{
  gp_Pnt aP;
  myCurve->D2(Param, aP, DV, D2V);
  V.SetXYZ(aP.XYZ());
  gp_Vec T, DT, D2T, N, DN, D2N, B, DB, D2B;
  if (!myLaw->D2(Param, T, DT, D2T, N, DN, D2N, B, DB, D2B))
    return Standard_False;
  frameMatrix(N, B, T, M);
  frameMatrix(DN, DB, DT, DM);
  frameMatrix(D2N, D2B, D2T, D2M);
  if (!myIntersec)
    return Standard_True;

  const Standard_Real c = std::cos(myAngle), s = std::sin(myAngle);
  GeomFill_FunctionDraft aFunc(mySurf, draftLine(aP, c * B + s * N));
  math_Vector            X(1, 3);
  if (!meetStopSurface(Param, aFunc, 1.0e-4, 1.0e-6, 150, X))
    return Standard_False;
  Poles2d(1) = gp_Pnt2d(X(2), X(3));
  Poles2d(2) = gp_Pnt2d(X(1), Param);

  const gp_Vec               aDD  = c * DB + s * DN;
  const gp_Vec               aD2D = c * D2B + s * D2N;
  math_Vector                Et(1, 3), DX(1, 3);
  math_Matrix                J(1, 3, 1, 3);
  aFunc.DerivT(myTrimmed, Param, X(1), aDD, THE_WHOLE, Et);
  aFunc.Derivatives(X, J);
  math_Gauss aGauss(J, 1.0e-20);
  if (!aGauss.IsDone())
    return Standard_False;
  Et.Multiply(-1.0);
  aGauss.Solve(Et, DX);
  DPoles2d(1) = gp_Vec2d(DX(2), DX(3));
  DPoles2d(2) = gp_Vec2d(DX(1), 1.0);

  // Differentiating the meeting equation twice gives J X'' = -(H(X', X') + 2 (dJ/dt) X' +
  // d2F/dt2). H holds the second derivatives in X, and K is H contracted once with X'.
  GeomFill_Tensor H(3, 3, 3);
  math_Vector     Ett(1, 3), D2X(1, 3);
  math_Matrix     EtX(1, 3, 1, 3), K(1, 3, 1, 3);
  aFunc.Deriv2X(X, H);
  aFunc.Deriv2T(myTrimmed, Param, X(1), aD2D, THE_WHOLE, Ett);
  aFunc.DerivTX(aDD, THE_WHOLE, EtX);
  H.Multiply(DX, K);
  math_Vector aRhs2 = K * DX;
  aRhs2 += 2.0 * (EtX * DX);
  aRhs2 += Ett;
  aRhs2.Multiply(-1.0);
  // The matrix is the one already factored for X', so the same elimination serves the second
  // right-hand side.
  aGauss.Solve(aRhs2, D2X);
  D2Poles2d(1) = gp_Vec2d(D2X(2), D2X(3));
  D2Poles2d(2) = gp_Vec2d(D2X(1), 0.0);
  return Standard_True;
}

Standard_Integer GeomFill_LocationDraft::NbIntervals(const GeomAbs_Shape S) const
{
  return myLaw->NbIntervals(S);
}

void GeomFill_LocationDraft::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  myLaw->Intervals(T, S);
}

void GeomFill_LocationDraft::SetInterval(const Standard_Real First, const Standard_Real Last)
{
  // The law and the path are restricted together, so the interval bounds and the averages describe
  // the same stretch.
  myLaw->SetInterval(First, Last);
  myTrimmed = myCurve->Trim(First, Last, 0.0);
}

void GeomFill_LocationDraft::GetInterval(Standard_Real& First, Standard_Real& Last) const
{
  First = myTrimmed->FirstParameter();
  Last  = myTrimmed->LastParameter();
}

void GeomFill_LocationDraft::GetDomain(Standard_Real& First, Standard_Real& Last) const
{
  First = myCurve->FirstParameter();
  Last  = myCurve->LastParameter();
}

void GeomFill_LocationDraft::Resolution(const Standard_Integer Index, const Standard_Real Tol, Standard_Real& TolU,
                                        Standard_Real& TolV) const
{
  // Index 1 reads the stop surface, so one must have been set.
  if (Index == 1)
  {
    TolU = mySurf->UResolution(Tol);
    TolV = mySurf->VResolution(Tol);
  }
  else
    TolU = TolV = Tol;
}

void GeomFill_LocationDraft::GetAverageLaw(gp_Mat& AM, gp_Vec& AV)
{
  gp_Vec aT, aN, aB;
  myLaw->GetAverageLaw(aT, aN, aB);
  AM.SetCols(aT.XYZ(), aN.XYZ(), aB.XYZ());
  const Standard_Real f    = myTrimmed->FirstParameter();
  // Ten steps give eleven points, both ends included, which is why the sum is divided by 11.
  const Standard_Real aStep = (myTrimmed->LastParameter() - f) / 10.0;
  gp_XYZ              aSum(0.0, 0.0, 0.0);
  Standard_Real       p = f;
  for (Standard_Integer i = 0; i <= 10; ++i, p += aStep)
    aSum += myTrimmed->Value(p).XYZ();
  AV.SetXYZ(aSum / 11.0);
}

Standard_Boolean GeomFill_LocationDraft::IsTranslation(Standard_Real&) const
{
  // The error argument is not written; the answer is that of the trihedron alone.
  return myLaw->IsConstant();
}

Standard_Boolean GeomFill_LocationDraft::IsRotation(Standard_Real& Error) const
{
  Error = 0.0;
  // A circular path is not enough: the frame must also depend on the path alone, or it would not
  // turn rigidly with the circle.
  return myCurve->GetType() == GeomAbs_Circle && myLaw->IsOnlyBy3dCurve();
}

void GeomFill_LocationDraft::Rotation(gp_Pnt& Center) const
{
  // Meaningful only for a circular path, so IsRotation is to be asked first.
  Center = myCurve->Circle().Location();
}
