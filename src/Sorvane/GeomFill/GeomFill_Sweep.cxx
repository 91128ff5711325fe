/*
 * Builds the surface swept by a section law along a location law. Build first tries BuildKPart,
 * which recognises translations and rotations giving elementary, extruded or revolved surfaces,
 * and otherwise runs BuildAll, which approximates a B-spline surface and fills the 2D curves and
 * their errors. Both roads store their result in mySurface and myError, while the flags myExchUV
 * and isUReversed tell how the section and path directions lie on it. The tolerances and the
 * domain must be set before Build; the restriction and trace queries read what it left.
 */
#include <GeomFill_Sweep.hxx>

#include <Approx_SweepApproximation.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <GeomFill_SweepFunction.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// The value of a section domain that stands for "not given".
constexpr Standard_Real THE_NO_DOMAIN = 30.081996;

// The rigid placement P -> M P + V; Standard_ConstructionError when M is
// not a rotation (with a scale).
gp_Trsf placement(const gp_Mat& M, const gp_Vec& V)
{
  // The matrix goes in row by row, with the translation as fourth column.
  gp_Trsf T;
  T.SetValues(M(1, 1), M(1, 2), M(1, 3), V.X(), M(2, 1), M(2, 2), M(2, 3), V.Y(), M(3, 1), M(3, 2), M(3, 3), V.Z());
  return T;
}

Handle(Geom_Curve) transformed(const Handle(Geom_Curve)& C, const gp_Trsf& T)
{
  // The section law may hand out its own curve, so the transformation is applied to a copy.
  Handle(Geom_Curve) R = Handle(Geom_Curve)::DownCast(C->Copy());
  R->Transform(T);
  return R;
}

// A straight constant section stays on a line parallel to the path's
// translation: its end on the law's last placement is reached from its
// start on the first placement along the translation.
Standard_Boolean sweptAlongTranslation(const Handle(GeomFill_LocationLaw)& Loc,
                                       const Handle(GeomFill_SectionLaw)& Sec, const Standard_Real Tol)
{
  Standard_Real F, L;
  Loc->GetDomain(F, L);
  gp_Mat M;
  gp_Vec VFirst, VLast;
  Loc->D0(F, M, VFirst);
  const gp_Trsf TrFirst = placement(M, VFirst);
  Loc->D0(L, M, VLast);
  const gp_Trsf TrLast = placement(M, VLast);

  const Handle(Geom_Curve) C = Sec->ConstantSection();
  gp_Pnt                   P;
  const Handle(Geom_BSplineSurface) BS = Sec->BSplineSurface();
  // With a section surface, the end point is taken on its last V iso, so a section that shifts
  // along V is accounted for; without one, the constant curve serves at both ends.
  if (BS.IsNull())
  {
    P = C->Value(C->FirstParameter());
  }
  else
  {
    Standard_Real u1, u2, v1, v2;
    BS->Bounds(u1, u2, v1, v2);
    const Handle(Geom_Curve) Iso = BS->VIso(v2);
    P                            = Iso->Value(Iso->FirstParameter());
  }
  P.Transform(TrLast);
  const gp_Pnt Q = C->Value(C->FirstParameter()).Transformed(TrFirst);
  const gp_Vec PQ(Q, P), Move = VLast - VFirst;
  // A null vector has no direction to compare; the answer is then no.
  if (PQ.Magnitude() <= gp::Resolution() || Move.Magnitude() <= gp::Resolution())
    return Standard_False;
  return PQ.IsParallel(Move, Tol);
}

void reverseRange(Standard_Real& UFirst, Standard_Real& ULast)
{
  // Mirrors an angular range for a circle run the other way, where angle u becomes 2 Pi - u. The
  // bounds trade places to stay increasing: [0, Pi/2] becomes [3 Pi/2, 2 Pi].
  const Standard_Real f = UFirst;
  UFirst                = 2 * M_PI - ULast;
  ULast                 = 2 * M_PI - f;
}
} // namespace

GeomFill_Sweep::GeomFill_Sweep(const Handle(GeomFill_LocationLaw)& Location, const Standard_Boolean WithKpart)
    : SFirst(THE_NO_DOMAIN), SLast(THE_NO_DOMAIN), myError(DBL_MAX), myForceApproxC1(Standard_False),
      myLoc(Location), myDone(Standard_False), myExchUV(Standard_False), isUReversed(Standard_False),
      isVReversed(Standard_False), myKPart(WithKpart)
{
  // The other three tolerances take their default arguments. The path domain comes from the law,
  // while the section domain stays marked as not given until SetDomain or Build fills it.
  SetTolerance(1.0e-4);
  myLoc->GetDomain(First, Last);
}

void GeomFill_Sweep::SetDomain(const Standard_Real LocFirst, const Standard_Real LocLast,
                               const Standard_Real SectionFirst, const Standard_Real SectionLast)
{
  // The two ranges correspond linearly. LocFirst and LocLast must differ, because the
  // section-to-path ratio divides by their difference.
  First  = LocFirst;
  Last   = LocLast;
  SFirst = SectionFirst;
  SLast  = SectionLast;
}

void GeomFill_Sweep::SetTolerance(const Standard_Real Tolerance3d, const Standard_Real BoundTolerance,
                                  const Standard_Real Tolerance2d, const Standard_Real ToleranceAngular)
{
  Tol3d      = Tolerance3d;
  BoundTol   = BoundTolerance;
  Tol2d      = Tolerance2d;
  TolAngular = ToleranceAngular;
}

void GeomFill_Sweep::Build(const Handle(GeomFill_SectionLaw)& Section, const GeomFill_ApproxStyle,
                           const GeomAbs_Shape Continuity, const Standard_Integer Degmax,
                           const Standard_Integer Segmax)
{
  // Results of an earlier Build are dropped first: without 2D curves and errors, the queries
  // return null handles and zeros, which is also what they give after an exact surface.
  myDone = myExchUV = isVReversed = isUReversed = Standard_False;
  mySec = Section;
  myCurve2d.Nullify();
  CError.Nullify();
  if (SFirst == SLast && SFirst == THE_NO_DOMAIN)
    mySec->GetDomain(SFirst, SLast);

  // Only the approximated road makes the 2D curves of the location law.
  Standard_Boolean isKPart = Standard_False;
  // A location law with 2D curves goes straight to the approximation, even when its motion is a
  // plain translation or rotation.
  if (myKPart && myLoc->Nb2dCurves() == 0)
    isKPart = BuildKPart();
  if (isKPart)
    myDone = Build2d(Continuity, Degmax, Segmax);
  else
  {
    // The approximated surface always has the section along U and the path along V, so marks left
    // by the attempt at an exact surface are cleared.
    myExchUV = isUReversed = Standard_False;
    myDone                 = BuildAll(Continuity, Degmax, Segmax);
  }
}

Standard_Boolean GeomFill_Sweep::Build2d(const GeomAbs_Shape, const Standard_Integer, const Standard_Integer)
{
  // Exact surfaces get no 2D curves, so this succeeds just when the law asks for none.
  return myLoc->Nb2dCurves() == 0;
}

void GeomFill_Sweep::setIsoLine(const Standard_Integer Index, const Standard_Real U)
{
  // The line starts at V = 0 with a unit direction along V, so its parameter is V itself and
  // trimming it to [First, Last] covers the path range. It is an exact iso line, hence the zero
  // errors. Both arrays must have been allocated before.
  Handle(Geom2d_Line) L = new Geom2d_Line(gp_Pnt2d(U, 0.0), gp_Dir2d(0.0, 1.0));
  myCurve2d->SetValue(Index, new Geom2d_TrimmedCurve(L, First, Last, Standard_True, Standard_True));
  CError->SetValue(1, Index, 0.0);
  CError->SetValue(2, Index, 0.0);
}

Standard_Boolean GeomFill_Sweep::BuildAll(const GeomAbs_Shape Continuity, const Standard_Integer Degmax,
                                          const Standard_Integer Segmax)
{
  // The last argument is the section parameter step per unit of path parameter: a path range [0,
  // 10] with a section range [0, 1] gives 0.1.
  Handle(GeomFill_SweepFunction) Func =
      new GeomFill_SweepFunction(mySec, myLoc, First, SFirst, (SLast - SFirst) / (Last - First));
  Approx_SweepApproximation Approx(Func);
  Approx.Perform(First, Last, Tol3d, BoundTol, Tol2d, TolAngular, Continuity, Degmax, Segmax);
  // Leaving here keeps mySurface and myError untouched; the caller records the failure in myDone.
  if (!Approx.IsDone())
    return Standard_False;

  Standard_Integer UDegree, VDegree, NbUPoles, NbVPoles, NbUKnots, NbVKnots;
  Approx.SurfShape(UDegree, VDegree, NbUPoles, NbVPoles, NbUKnots, NbVKnots);
  const TColStd_Array1OfReal&  UKnots = Approx.SurfaceUKnots();
  Handle(Geom_BSplineSurface)  BS     = new Geom_BSplineSurface(
      Approx.SurfacePoles(), Approx.SurfaceWeights(), UKnots, Approx.SurfaceVKnots(), Approx.SurfaceUMults(),
      Approx.SurfaceVMults(), UDegree, VDegree, mySec->IsUPeriodic(), Standard_False);
  mySurface = BS;
  myError   = Approx.MaxErrorOnSurf();

  if (myForceApproxC1 && !BS->IsCNv(1))
  {
    // The re-approximation keeps the parameters, so the 2D curves of the
    // first approximation stay valid on it.
    GeomConvert_ApproxSurface C1App(BS, 1.0e-4, GeomAbs_C1, GeomAbs_C1, 14, 14, 16, 1);
    if (C1App.HasResult())
    {
      // The second surface is measured against the first, so the sum of both errors bounds its
      // distance to the exact sweep.
      mySurface = C1App.Surface();
      myError   = myError + C1App.MaxError();
    }
  }

  // Column 1 belongs to the first restriction, the next NbTrace columns to the traces and the last
  // to the last restriction. With one trace and no restrictions there are 3 columns: the
  // approximated curve goes to 2 and iso lines fill 1 and 3.
  const Standard_Integer NbTrace = myLoc->TraceNumber();
  const Standard_Integer NbEntries = NbTrace + 2;
  myCurve2d                        = new TColGeom2d_HArray1OfCurve(1, NbEntries);
  CError                           = new TColStd_HArray2OfReal(1, 2, 1, NbEntries);
  Standard_Integer kk              = myLoc->HasFirstRestriction() ? 1 : 2;
  const Standard_Integer Nb2d      = myLoc->Nb2dCurves();
  for (Standard_Integer i = 1; i <= Nb2d; ++i, ++kk)
  {
    myCurve2d->SetValue(kk, new Geom2d_BSplineCurve(Approx.Curve2dPoles(i), Approx.Curves2dKnots(),
                                                    Approx.Curves2dMults(), Approx.Curves2dDegree()));
    // One 2D error is known per curve, so it is stored for both U (row 1) and V (row 2).
    CError->SetValue(1, kk, Approx.Max2dError(i));
    CError->SetValue(2, kk, Approx.Max2dError(i));
  }
  // The edges of the surface without a restriction curve are its first and last U isos.
  if (!myLoc->HasFirstRestriction())
    setIsoLine(1, UKnots(UKnots.Lower()));
  if (!myLoc->HasLastRestriction())
    setIsoLine(NbEntries, UKnots(UKnots.Upper()));
  return Standard_True;
}

Standard_Boolean GeomFill_Sweep::BuildKPart()
{
  Standard_Boolean     Ok = Standard_False;
  Standard_Boolean     isUPeriodic = mySec->IsUPeriodic(), isVPeriodic = Standard_False;
  Standard_Real        error = 0.0;
  // The stricter of the surface and boundary tolerances decides whether an elementary surface is
  // close enough.
  const Standard_Real  Tol   = Min(Tol3d, BoundTol);
  // Until the exchange near the end, the U range is that of the section and the V range that of
  // the path, whatever the surface's own directions.
  Standard_Real        UFirst = 0.0, ULast = 0.0, VFirst = First, VLast = Last;
  Handle(Geom_Surface) S;

  if (myLoc->IsTranslation(error))
  {
    gp_Mat M;
    gp_Vec DS, V;
    // Only the direction of the move between path parameters 0 and 1 is kept. The section is
    // placed at parameter 0, so V = 0 on the surface is that position and [First, Last] serves
    // directly as V range.
    myLoc->D0(1.0, M, DS);
    myLoc->D0(0.0, M, V);
    const gp_Dir DP(DS - V);
    gp_Trsf      Tr;
    try
    {
      Tr = placement(M, V);
    }
    catch (const Standard_ConstructionError&)
    {
      return Standard_False;
    }

    if (mySec->IsConstant(error))
    {
      const Handle(Geom_Curve) C = mySec->ConstantSection();
      UFirst                     = C->FirstParameter();
      ULast                      = C->LastParameter();
      const GeomAdaptor_Curve AC(C);
      if (AC.GetType() == GeomAbs_Line)
      {
        // If the section's start does not travel along the translation, no exact surface is tried
        // and Build falls back to the approximation.
        if (!sweptAlongTranslation(myLoc, mySec, Tol))
          return Standard_False;
        const gp_Lin L    = AC.Line().Transformed(Tr);
        const gp_Dir DSd  = L.Direction();
        // A plane has perpendicular parameter directions, so a slanted line is off by the cosine
        // of its angle to the move times the path length: a cosine of 1e-6 over a length of 100
        // gives 1e-4.
        myError           = error + Abs(DSd.Dot(DP)) * Abs(Last - First);
        if (myError <= Tol)
        {
          // X is the line's direction and the normal is X ^ DP, which makes Y the translation: U
          // is the line parameter and V the path parameter.
          S  = new Geom_Plane(gp_Ax3(L.Location(), DSd.Crossed(DP), DSd));
          Ok = Standard_True;
        }
        else
          myError = 0.0;
      }
      else if (AC.GetType() == GeomAbs_Circle)
      {
        const gp_Circ Ci  = AC.Circle().Transformed(Tr);
        const gp_Dir  DSd = Ci.Axis().Direction();
        // The cross product is the sine of the tilt between circle axis and translation. A radius
        // of 5, a length of 10 and a sine of 1e-8 give 5e-7, which is accepted.
        myError           = gp_Vec(DSd).Crossed(gp_Vec(DP)).Magnitude() * Ci.Radius() * Abs(Last - First);
        if (myError <= 1.0e-6)
        {
          S  = new Geom_CylindricalSurface(gp_Ax3(Ci.Location(), DP, Ci.XAxis().Direction()), Ci.Radius());
          Ok = Standard_True;
          // The cylinder turns around DP; a circle whose axis points against it runs the other
          // way.
          if (DSd.IsOpposite(DP, 0.1))
          {
            reverseRange(UFirst, ULast);
            isUReversed = Standard_True;
          }
        }
        else
          myError = 0.0;
      }
      // Other curves, and lines or circles too tilted for the surfaces above, are extruded as they
      // are, without approximation error.
      if (!Ok)
      {
        S       = new Geom_SurfaceOfLinearExtrusion(transformed(C, Tr), DP);
        myError = 0.0;
        Ok      = Standard_True;
      }
    }
    else if (mySec->IsConicalLaw(error))
    {
      const Standard_Real Ratio = (SLast - SFirst) / (Last - First);
      Handle(Geom_Curve)  C2    = transformed(mySec->CirclSection(SLast), Tr);
      // The section circles are placed at parameter 0, then moved along the translation to their
      // ends of the path.
      C2->Translate(Last * gp_Vec(DP));
      Handle(Geom_Curve) C1 = transformed(mySec->CirclSection(SFirst), Tr);
      C1->Translate(First * gp_Vec(DP));
      const gp_Circ Ci2 = GeomAdaptor_Curve(C2).Circle(), Ci1 = GeomAdaptor_Curve(C1).Circle();
      const gp_Pnt  Q2 = Ci2.Location(), Q1 = Ci1.Location();
      gp_Pnt        P2, P1;
      gp_Vec        T;
      ElCLib::D1(0.0, Ci2, P2, T);
      P1                    = ElCLib::Value(0.0, Ci1);
      const Standard_Real R2 = Ci2.Radius(), R1 = Ci1.Radius();

      // The circle at path parameter 0 is the cone's reference when its
      // radius is positive; otherwise the first circle is, and V starts at 0
      // on it.
      gp_Pnt           Q0 = Q1;
      Standard_Real    R0 = R1, U0First = C1->FirstParameter(), U0Last = C1->LastParameter();
      Standard_Boolean fromFirst = Standard_True;
      // The left side extrapolates the radius linearly to path parameter 0. With First = 2, Last =
      // 6, R1 = 3 and R2 = 5 it is 3 - 2 * 2 / 4 = 2, so the reference circle has radius 2.
      if (R1 - First * (R2 - R1) / (Last - First) > Precision::Confusion())
      {
        try
        {
          const Handle(Geom_Curve) C0 = transformed(mySec->CirclSection(SFirst - First * Ratio), Tr);
          const gp_Circ            Ci0 = GeomAdaptor_Curve(C0).Circle();
          // These values change only once the circle has been built, so an exception leaves the
          // first circle as a complete reference.
          Q0        = Ci0.Location();
          R0        = Ci0.Radius();
          U0First   = C0->FirstParameter();
          U0Last    = C0->LastParameter();
          fromFirst = Standard_False;
        }
        catch (const Standard_ConstructionError&)
        {
        }
      }

      gp_Vec N(Q1, P1);
      // A first circle shrunk to a point gives no X direction; the last circle supplies it.
      if (N.Magnitude() < 1.0e-9)
        N = gp_Vec(Q2, P2);
      const gp_Vec  A(P1, P2), L(Q1, Q2);
      Standard_Real Angle = A.Angle(L);
      // The half angle lies between generating line and axis. Within 0.01 radian of 0 the shape is
      // nearly a cylinder, and as close to Pi/2 nearly a plane; neither is made a cone here.
      if (Angle > 0.01 && Angle < 1.5607963267948965)
      {
        // A negative half angle makes the cone narrow along its axis.
        if (R1 > R2)
          Angle = -Angle;
        myError = error;
        S       = new Geom_ConicalSurface(gp_Ax3(Q0, gp_Dir(L), gp_Dir(N)), Angle, R0);
        if (fromFirst)
        {
          // V on a cone is a length along the generating line, so path lengths are divided by the
          // cosine: at 60 degrees, 10 along the axis become 20.
          VFirst = 0.0;
          VLast  = (Last - First) / Cos(Angle);
        }
        else
        {
          VFirst = First / Cos(Angle);
          VLast  = Last / Cos(Angle);
        }
        UFirst = U0First;
        ULast  = U0Last;
        gp_Pnt Pt;
        gp_Vec D;
        // The sense of U is found by comparing the tangent of the cone's end iso at angle 0 with
        // that of the end circle. Near an apex the tangents vanish and no reversal is assumed.
        S->VIso(VLast)->D1(0.0, Pt, D);
        if (D.Magnitude() > 1.0e-9 && T.Magnitude() > 1.0e-9)
          isUReversed = D.IsOpposite(T, 0.1);
        if (isUReversed)
          reverseRange(UFirst, ULast);
        Ok = Standard_True;
      }
    }
  }

  if (!Ok && myLoc->IsRotation(error) && mySec->IsConstant(error))
  {
    // Only a path covering one full turn leaves the rotation direction untrimmed.
    isVPeriodic = Abs(Last - First - 2 * M_PI) < 1.0e-15;
    gp_Mat M;
    gp_Vec P01, V;
    // A small step from parameter 0 shows the sense of rotation. For a unit circle about the
    // origin, V = (1, 0, 0) and P01 is about (0.995, 0.0998, 0): DP is X, DS comes out as +Z and
    // the corrected DN as Y.
    myLoc->D0(0.1, M, P01);
    myLoc->D0(0.0, M, V);
    gp_Pnt Center;
    myLoc->Rotation(Center);
    gp_Vec DN = P01 - V;
    gp_Vec DP = V - gp_Vec(Center.XYZ());
    const Standard_Real R = DP.Magnitude();
    // A path point on the centre leaves no radial direction to build the frame from.
    if (R <= 1.0e-15)
      return Standard_False;
    DP.Normalize();
    gp_Vec DS = DP.Crossed(DN);
    DS.Normalize();
    DN = DS.Crossed(DP);
    DN.Normalize();
    const gp_Trsf Tr = placement(M, V);

    const Handle(Geom_Curve) C = mySec->ConstantSection();
    UFirst                     = C->FirstParameter();
    ULast                      = C->LastParameter();
    const GeomAdaptor_Curve AC(C);
    if (AC.GetType() == GeomAbs_Circle)
    {
      const gp_Circ       Ci = AC.Circle().Transformed(Tr);
      const gp_Pnt        O  = Ci.Location();
      const Standard_Real r  = Ci.Radius();
      const gp_Vec        Nc(Ci.Axis().Direction());
      Standard_Boolean    circleOk = Standard_True;
      // The centre slides along the axis to the level of the circle's centre, so Dc is purely
      // radial and d is the distance from the circle's centre to the axis.
      Center.SetXYZ(Center.XYZ() + (gp_Vec(Center, O).Dot(DS)) * DS.XYZ());
      gp_Vec              Dc(Center, O);
      const Standard_Real d = Dc.Magnitude();
      // A circle centred across the axis from the path point is not made a torus; it can still end
      // as a surface of revolution.
      if (d > Tol && Dc.Dot(DP) < 0.0)
        circleOk = Standard_False;
      // With the centre practically on the axis, Dc has no usable direction and the path's radial
      // direction replaces it.
      if (d < Tol / 100.0)
        Dc = DP;
      // The circle's plane must contain both the axis and the radial direction, so its normal is
      // tested against each, scaled by the radius.
      error = (Abs(Nc.Dot(DS)) + Abs(Nc.Dot(DP))) * r;
      if (error <= Tol)
      {
        myError = error;
        // A sphere also needs the circle centred on the axis and its radius equal to the path's.
        // The surface takes the mean centre and mean radius, which halves the radius gap.
        error += d + Abs(R - r) / 2.0;
        if (error <= Tol)
        {
          myError = error;
          const gp_Ax3 Ax(gp_Pnt((Center.XYZ() + O.XYZ()) / 2.0), gp_Dir(DS), gp_Dir(DP));
          const Standard_Real Rs = (R + r) / 2.0;
          const gp_Pnt  PF = ElCLib::Value(UFirst, Ci), PL = ElCLib::Value(ULast, Ci);
          Standard_Real u, a1, a2;
          // The section runs along the sphere's latitude, so its range becomes the latitudes of
          // its two ends; a falling latitude means a reversed section.
          ElSLib::SphereParameters(Ax, Rs, PF, u, a1);
          ElSLib::SphereParameters(Ax, Rs, PL, u, a2);
          if (a2 > a1)
          {
            UFirst = a1;
            ULast  = a2;
          }
          else
          {
            UFirst      = a2;
            ULast       = a1;
            isUReversed = Standard_True;
          }
          if (UFirst >= -M_PI / 2 && ULast <= M_PI / 2)
          {
            S        = new Geom_SphericalSurface(Ax, Rs);
            Ok       = Standard_True;
            myExchUV = Standard_True;
          }
          else
            isUReversed = Standard_False;
        }
        else if (circleOk)
        {
          Handle(Geom_ToroidalSurface) Tor = new Geom_ToroidalSurface(gp_Ax3(Center, gp_Dir(DS), gp_Dir(Dc)), d, r);
          // The torus's own meridian at U = 0 is the reference for the sense and origin of the
          // section angle.
          const gp_Circ Iso = Handle(Geom_Circle)::DownCast(Tor->UIso(0.0))->Circ();
          if (Nc.IsOpposite(gp_Vec(Iso.Axis().Direction()), 0.1))
          {
            reverseRange(UFirst, ULast);
            isUReversed = Standard_True;
          }
          // Angles are measured from the section's X axis but V from the meridian's. If the latter
          // is Pi/2 further on, the range [0, 2 Pi] becomes [-Pi/2, 3 Pi/2].
          const Standard_Real Shift =
              Ci.XAxis().Direction().AngleWithRef(Iso.XAxis().Direction(), Iso.Axis().Direction());
          UFirst -= Shift;
          ULast -= Shift;
          myExchUV = Standard_True;
          // A full circle that no longer starts at the torus's seam must be trimmed explicitly to
          // keep its start.
          if (isUPeriodic && Abs(UFirst) > Precision::PConfusion())
            isUPeriodic = Standard_False;
          S  = Tor;
          Ok = Standard_True;
        }
      }
      else
        myError = 0.0;
    }
    else if (AC.GetType() == GeomAbs_Line)
    {
      const gp_Lin        Li = AC.Line().Transformed(Tr);
      const gp_Pnt        Lo = Li.Location();
      const gp_Vec        DL(Li.Direction());
      // The distance of the farthest section point from the line's origin, the lever arm for the
      // angular deviations below.
      const Standard_Real len = Max(Abs(UFirst), ULast);
      // The line must have no component along the direction of rotation; otherwise it sweeps
      // neither a cylinder nor a cone and is revolved as a curve.
      myError                 = error + Abs(DL.Dot(DN)) * len;
      if (myError <= Tol)
      {
        const gp_Lin           Axis(Center, gp_Dir(DS));
        const Standard_Boolean reversed = DL.Dot(DS) < 0.0;
        // The line's origin projected on the axis becomes the surface's origin, so V = 0 falls on
        // the line's own parameter 0.
        const gp_Pnt           Pnt      = ElCLib::Value(ElCLib::Parameter(Axis, Lo), Axis);
        const gp_Vec           DPl(Pnt, Lo);
        // The sine of the angle to the axis times the reach tells whether the line is parallel
        // enough for a cylinder.
        error = myError + DL.Crossed(DS).Magnitude() * len;
        if (error <= Tol)
        {
          myError  = error;
          S        = new Geom_CylindricalSurface(gp_Ax3(Pnt, gp_Dir(DS), gp_Dir(DPl)), Li.Distance(Pnt));
          Ok       = Standard_True;
          myExchUV = Standard_True;
        }
        else
        {
          Standard_Real Angle = Axis.Angle(Li);
          // The angle is folded to at most Pi/2, then signed so that it is positive when the cone
          // widens along DS. A line at 30 degrees that runs against DS and towards the axis is
          // negated twice and stays +30.
          if (Angle > M_PI / 2)
            Angle = M_PI - Angle;
          if (reversed)
            Angle = -Angle;
          if (DPl.Dot(DL) < 0.0)
            Angle = -Angle;
          // Close to a right angle the line sweeps a nearly flat shape, which is left to the
          // surface of revolution.
          if (Abs(Abs(Angle) - M_PI / 2) > 0.01)
          {
            S = new Geom_ConicalSurface(gp_Ax3(Pnt, gp_Dir(DS), gp_Dir(DPl)), Angle, Pnt.Distance(Lo));
            myExchUV = Standard_True;
            Ok       = Standard_True;
          }
          else
            myError = 0.0;
        }
        if (Ok && reversed)
        {
          // V grows along DS, against the line, so parameters change sign: [2, 5] becomes [-5,
          // -2].
          const Standard_Real f = UFirst;
          UFirst                = C->ReversedParameter(ULast);
          ULast                 = C->ReversedParameter(f);
          isUReversed           = Standard_True;
        }
      }
      else
        myError = 0.0;
    }
    if (!Ok)
    {
      // Here U is the rotation angle and V the curve's parameter, so section and path are
      // exchanged as on the other rotation surfaces.
      S        = new Geom_SurfaceOfRevolution(transformed(C, Tr), gp_Ax1(Center, gp_Dir(DS)));
      myExchUV = Standard_True;
      myError  = 0.0;
      Ok       = Standard_True;
    }
  }

  if (!Ok)
    return Standard_False;
  if (myExchUV)
  {
    // Ranges and periodicities move together, so from here U and V mean the surface's own
    // directions.
    std::swap(isUPeriodic, isVPeriodic);
    std::swap(UFirst, VFirst);
    std::swap(ULast, VLast);
  }
  // A periodic direction is covered whole and stays untrimmed, which keeps the surface closed
  // there.
  if (isUPeriodic && isVPeriodic)
    mySurface = S;
  else if (isUPeriodic)
    mySurface = new Geom_RectangularTrimmedSurface(S, VFirst, VLast, Standard_False, Standard_True);
  else if (isVPeriodic)
    mySurface = new Geom_RectangularTrimmedSurface(S, UFirst, ULast, Standard_True, Standard_True);
  else
    mySurface = new Geom_RectangularTrimmedSurface(S, UFirst, ULast, VFirst, VLast, Standard_True, Standard_True);
  return Standard_True;
}

void GeomFill_Sweep::ErrorOnRestriction(const Standard_Boolean IsFirst, Standard_Real& UError,
                                        Standard_Real& VError) const
{
  UError = VError = 0.0;
  if (CError.IsNull())
    return;
  // The restrictions sit in the outermost columns; RowLength is the number of columns.
  const Standard_Integer Col = IsFirst ? 1 : CError->RowLength();
  UError                     = CError->Value(1, Col);
  VError                     = CError->Value(2, Col);
}

void GeomFill_Sweep::ErrorOnTrace(const Standard_Integer IndexOfTrace, Standard_Real& UError,
                                  Standard_Real& VError) const
{
  if (IndexOfTrace > myLoc->TraceNumber())
    throw Standard_OutOfRange(" GeomFill_Sweep::ErrorOnTrace");
  UError = VError = 0.0;
  if (CError.IsNull())
    return;
  // Column 1 holds the first restriction, so trace 1 is in column 2.
  UError = CError->Value(1, IndexOfTrace + 1);
  VError = CError->Value(2, IndexOfTrace + 1);
}

Handle(Geom2d_Curve) GeomFill_Sweep::Restriction(const Standard_Boolean IsFirst) const
{
  if (myCurve2d.IsNull())
    return Handle(Geom2d_Curve)();
  return myCurve2d->Value(IsFirst ? 1 : myCurve2d->Length());
}

Standard_Integer GeomFill_Sweep::NumberOfTrace() const
{
  return myLoc->TraceNumber();
}

Handle(Geom2d_Curve) GeomFill_Sweep::Trace(const Standard_Integer IndexOfTrace) const
{
  if (IndexOfTrace > myLoc->TraceNumber())
    throw Standard_OutOfRange(" GeomFill_Sweep::Trace");
  if (myCurve2d.IsNull())
    return Handle(Geom2d_Curve)();
  // Same shift as for the errors: entry 1 is the first restriction.
  return myCurve2d->Value(IndexOfTrace + 1);
}
