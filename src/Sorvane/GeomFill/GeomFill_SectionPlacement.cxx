/*
 * Finds the parameters, distance and angle at which a section stands on a path, then builds the
 * transformation into the law's frame from them. The constructor classifies the section once: its
 * size, its reference axis, whether it has a plane, and a solver for its nearest point. A Perform
 * overload then fills the placement members, and Transformation and the two section getters read
 * them, so a Perform has to come first. The reference axis is the plane's normal for a planar
 * curve and the direction at mid-range for another one.
 */
#include <GeomFill_SectionPlacement.hxx>

#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <Extrema_ExtCC.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IntCurveSurface_HInter.hxx>
#include <IntCurveSurface_IntersectionPoint.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NullObject.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_SequenceOfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Mat.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// The point and the unit tangent of C at U; where the first derivative
// vanishes the first derivative of higher order that does not.
void TangentAt(const Adaptor3d_Curve& C, const Standard_Real U, gp_Pnt& P, gp_Vec& V)
{
  // Orders 2 to 11 are tried in turn while the vector is shorter than 1e-7. On a path (t^2, t^3)
  // the first derivative is null at t = 0 and the second, (2, 0), gives the tangent (1, 0).
  C.D1(U, P, V);
  for (Standard_Integer k = 2; k <= 11 && V.Magnitude() < 1.e-7; ++k)
    V = C.DN(U, k);
  const Standard_Real aNorm = V.Magnitude();
  if (aNorm > 100. * DBL_MIN)
    V /= aNorm;
}

// The angle of two lines of directions V1 and V2, in [0, pi/2].
Standard_Real AcuteAngle(const gp_Vec& V1, const gp_Vec& V2)
{
  const Standard_Real a = V1.Angle(V2);
  return a > M_PI / 2. ? M_PI - a : a;
}

// The cost of a placement at angle A and distance R relative to the size of
// the section: grows with the distance, and without bound as the path runs
// along the section.
Standard_Real PlacementPenalty(const Standard_Real A, const Standard_Real R)
{
  // The three pieces meet at R = 1 (value 1) and R = 2 (value 4), so the cost has no jump there.
  // The angle term is 0 at pi/2; A = 1 and R = 0.25 cost 0.5 + 0.36 = 0.86.
  const Standard_Real p = R < 1. ? std::sqrt(R) : (R < 2. ? R * R : R + 2.);
  return A > 1.e-3 ? p + (1. / A - 2. / M_PI) : p + 1000.;
}

// How many samples describe C well enough to find its barycentre.
Standard_Integer SampleCount(const Handle(Geom_Curve)& C)
{
  Handle(Geom_Curve) aBasis = C;
  if (Handle(Geom_TrimmedCurve) aTrim = Handle(Geom_TrimmedCurve)::DownCast(C))
    aBasis = aTrim->BasisCurve();
  Standard_Real n = 100.;
  if (aBasis->IsKind(STANDARD_TYPE(Geom_Line)))
    n = 1.;
  else if (aBasis->IsKind(STANDARD_TYPE(Geom_Conic)))
    n = 4.;
  else if (Handle(Geom_BezierCurve) aBz = Handle(Geom_BezierCurve)::DownCast(aBasis))
    n = aBz->NbPoles() + 3;
  else if (Handle(Geom_BSplineCurve) aBs = Handle(Geom_BSplineCurve)::DownCast(aBasis))
  {
    const Standard_Real aSpan = aBs->LastParameter() - aBs->FirstParameter();
    // Scaled by the part of the basis curve that C covers: 5 knots of degree 3 over half the range
    // give 7.5, which the final cast cuts to 7.
    n = aBs->NbKnots() * aBs->Degree() * (C->LastParameter() - C->FirstParameter()) / aSpan;
    n = std::max(n, 4.);
  }
  return static_cast<Standard_Integer>(std::min(n, 300.));
}

// The nearest point found by Ext (performed on C), or the nearer bound of
// C when no extremum is nearer.  Param is left alone when nothing is found.
void MinimalDistance(const Extrema_ExtPC& Ext, const Adaptor3d_Curve& C, Standard_Real& Dist,
                     Standard_Real& Param)
{
  Standard_Real best = DBL_MAX, d1, d2;
  gp_Pnt        P1, P2;
  // Distances stay squared until the final root. The bounds go first, since the nearest point may
  // be an end where no extremum lies. With squared distances 9 and 4 at the bounds and 1 at an
  // extremum, Dist becomes 1 and Param that of the extremum. Equal bounds select the last
  // parameter.
  Ext.TrimmedSquareDistances(d1, d2, P1, P2);
  if (best > d1 || best > d2)
  {
    if (d2 > d1)
    {
      best  = d1;
      Param = C.FirstParameter();
    }
    else
    {
      best  = d2;
      Param = C.LastParameter();
    }
  }
  if (Ext.IsDone())
    for (Standard_Integer i = 1; i <= Ext.NbExt(); ++i)
      if (Ext.SquareDistance(i) < best)
      {
        best  = Ext.SquareDistance(i);
        Param = Ext.Point(i).Parameter();
      }
  Dist = std::sqrt(best);
}

// The samples of the section from which its mean plane is found: pieces of
// ten points per span of a B-spline, NbPoles - 1 even steps otherwise, and
// the last point of an open curve.  On a periodic B-spline an end of the
// period is located at its own knot (locating wraps it to the other end),
// so a section over its whole period is sampled over every span.
void SectionSamples(const GeomAdaptor_Curve& C, const Standard_Integer NbPoles, TColgp_SequenceOfPnt& Points)
{
  const Standard_Real f = C.FirstParameter(), l = C.LastParameter();
  auto piece = [&](const Standard_Real a, const Standard_Real b) {
    // The end b is left out because the next piece starts there or the last point is appended
    // separately.
    for (Standard_Integer k = 0; k < 10; ++k)
      Points.Append(C.Value(a + k * (b - a) / 10.));
  };
  if (C.GetType() == GeomAbs_BSplineCurve)
  {
    const Handle(Geom_BSplineCurve) B = C.BSpline();
    Standard_Integer I1, I2, I3, I4;
    // LocateU gives equal indices on a knot and the two neighbours otherwise. With knots 0, 1, 2,
    // 3 and a range of 0.5 to 2.5 the indices are 1, 2 and 3, 4, so the pieces are 0.5 to 1, 1 to
    // 2 and 2 to 2.5.
    B->LocateU(f, 1.e-7, I1, I2);
    B->LocateU(l, 1.e-7, I3, I4);
    if (B->IsPeriodic())
    {
      const Standard_Integer aFirst = B->FirstUKnotIndex(), aLast = B->LastUKnotIndex();
      if (std::abs(f - B->Knot(aFirst)) <= 1.e-7)
        I1 = I2 = aFirst;
      if (std::abs(l - B->Knot(aLast)) <= 1.e-7)
        I3 = I4 = aLast;
    }
    // Cut at l for a range inside one span; I2 is then not below I3 and the loop adds nothing.
    if (I1 != I2)
      piece(f, std::min(B->Knot(I2), l));
    for (Standard_Integer j = I2; j < I3; ++j)
      piece(B->Knot(j), B->Knot(j + 1));
    if (I3 != I4 && B->Knot(I3) > f)
      piece(B->Knot(I3), l);
  }
  else
  {
    for (Standard_Integer j = 0; j <= NbPoles - 2; ++j)
      Points.Append(C.Value(f + j * (l - f) / (NbPoles - 1)));
  }
  // On a closed curve this point is already the first sample and would weigh twice in the inertia.
  if (!C.IsClosed())
    Points.Append(C.Value(l));
}

TColgp_Array1OfPnt ToArray(const TColgp_SequenceOfPnt& Points)
{
  TColgp_Array1OfPnt anArray(1, Points.Length());
  for (Standard_Integer i = 1; i <= Points.Length(); ++i)
    anArray(i) = Points(i);
  return anArray;
}
} // namespace

GeomFill_SectionPlacement::GeomFill_SectionPlacement(const Handle(GeomFill_LocationLaw)& L,
                                                     const Handle(Geom_Geometry)&        Section)
    : myDone(Standard_False),
      myIsPlanar(Standard_False),
      myAxis(gp_Pnt(0., 0., 0.), gp_Dir(0., 0., 1.)),
      mySize(0.),
      myLaw(L),
      mySectionParam(0.),
      myPathParam(0.),
      myDist(DBL_MAX),
      myAngle(0.),
      myIsPoint(Standard_False)
{
  Bnd_Box aBox;
  if (!Section.IsNull() && Section->DynamicType() == STANDARD_TYPE(Geom_CartesianPoint))
  {
    myIsPoint  = Standard_True;
    myIsPlanar = Standard_True;
    myPoint    = Handle(Geom_CartesianPoint)::DownCast(Section)->Pnt();
    aBox.Add(myPoint);
  }
  else
  {
    mySection = Handle(Geom_Curve)::DownCast(Section);
    if (mySection.IsNull())
      throw Standard_NullObject("");
    myAdpSection.Load(mySection);
    BndLib_Add3dCurve::Add(myAdpSection, 1.e-4, aBox);
  }
  Standard_Real xmin, ymin, zmin, xmax, ymax, zmax;
  aBox.Get(xmin, ymin, zmin, xmax, ymax, zmax);
  // Half the diagonal of the bounding box. The added Precision::Confusion keeps it above zero, as
  // Choix divides by it and uses it as its unit of distance.
  mySize = std::sqrt((xmax - xmin) * (xmax - xmin) + (ymax - ymin) * (ymax - ymin)
                     + (zmax - zmin) * (zmax - zmin))
               / 2.
           + Precision::Confusion();
  // The curve adaptor and myExt stay unset for a point, so the Perform overloads deal with a point
  // before reaching them.
  if (myIsPoint)
    return;

  const Standard_Real f = myAdpSection.FirstParameter(), l = myAdpSection.LastParameter();
  gp_Pnt              P;
  gp_Vec              V;
  TangentAt(myAdpSection, (f + l) / 2., P, V);
  // Provisional axis: a section without a plane, a line included, keeps this tangent; the steps
  // below replace it with a plane's normal.
  myAxis = gp_Ax1(P, gp_Dir(V));

  Standard_Integer n = 0;
  switch (myAdpSection.GetType())
  {
    case GeomAbs_Line:
      break;
    case GeomAbs_Circle:
      myIsPlanar = Standard_True;
      myAxis     = myAdpSection.Circle().Axis();
      break;
    case GeomAbs_Ellipse:
      myIsPlanar = Standard_True;
      myAxis     = myAdpSection.Ellipse().Axis();
      break;
    case GeomAbs_Hyperbola:
      myIsPlanar = Standard_True;
      myAxis     = myAdpSection.Hyperbola().Axis();
      break;
    case GeomAbs_Parabola:
      myIsPlanar = Standard_True;
      myAxis     = myAdpSection.Parabola().Axis();
      break;
    case GeomAbs_BezierCurve:
    case GeomAbs_BSplineCurve:
      n = myAdpSection.NbPoles();
      break;
    default:
      n = 21;
  }
  // Two poles make a straight segment, which fixes no plane. Samples on one line likewise make the
  // inertia singular and leave the tangent axis in place.
  if (!myIsPlanar && n > 2)
  {
    TColgp_SequenceOfPnt aPoints;
    SectionSamples(myAdpSection, n, aPoints);
    gp_Ax2           anAxis;
    Standard_Boolean isSingular = Standard_True;
    GeomLib::AxeOfInertia(ToArray(aPoints), anAxis, isSingular, 1.e-7);
    if (!isSingular)
    {
      myIsPlanar = Standard_True;
      myAxis     = gp_Ax1(anAxis.Location(), anAxis.Direction());
    }
  }
  myExt.Initialize(myAdpSection, f, l, 1.e-7);
}

const Handle(Adaptor3d_HCurve)& GeomFill_SectionPlacement::lawPath() const
{
  if (myLaw.IsNull() || myLaw->GetCurve().IsNull())
    throw Standard_NullObject("GeomFill_SectionPlacement : the location law has no path");
  return myLaw->GetCurve();
}

Standard_Boolean GeomFill_SectionPlacement::Choix(const Standard_Real Dist, const Standard_Real Angle) const
{
  // A gain of more than one section size wins and a loss of at least one size fails, whatever the
  // angles; only in between do the angles count.
  const Standard_Real e = Dist - myDist;
  if (e < -mySize)
    return Standard_True;
  if (std::abs(e) >= mySize)
    return Standard_False;
  if (Angle - myAngle > 0.5)
    return Standard_True;
  // The strict comparison keeps the current placement on a tie. With mySize 10 and a current
  // distance of 5 at angle 1.0 (cost 1.07), a candidate at distance 8 wins with angle 1.3 (cost
  // 1.03) but loses with angle 1.2 (cost 1.09).
  return PlacementPenalty(Angle, Dist / mySize) < PlacementPenalty(myAngle, myDist / mySize);
}

Standard_Boolean GeomFill_SectionPlacement::startOnSection(const gp_Pnt& Q, const Standard_Real Tol)
{
  mySectionParam = myAdpSection.FirstParameter();
  myDist         = Q.Distance(myAdpSection.Value(mySectionParam));
  // False tells Perform that myExt holds no result for Q yet and must be run before it is read.
  if (myDist <= Tol)
    return Standard_False;
  myExt.Perform(Q);
  if (myExt.IsDone())
    MinimalDistance(myExt, myAdpSection, myDist, mySectionParam);
  return Standard_True;
}

void GeomFill_SectionPlacement::Perform(const Standard_Real Tol)
{
  Perform(lawPath(), Tol);
}

void GeomFill_SectionPlacement::Perform(const Handle(Adaptor3d_HCurve)& Path, const Standard_Real Tol)
{
  const Adaptor3d_Curve& C  = Path->Curve();
  const Standard_Real    cf = C.FirstParameter(), cl = C.LastParameter();
  if (myIsPoint)
  {
    Extrema_ExtPC anExt(myPoint, C, 1.e-7);
    myPathParam = cf;
    MinimalDistance(anExt, C, myDist, myPathParam);
    // A point has no direction to measure against, so the crossing counts as square.
    myAngle = M_PI / 2.;
    myDone  = Standard_True;
    return;
  }

  // The placement at the path's first point.
  myPathParam = cf;
  gp_Pnt Q;
  gp_Vec TQ;
  TangentAt(C, cf, Q, TQ);
  const Standard_Boolean isSearchedAtQ = startOnSection(Q, Tol);
  const gp_Vec           aNormal(myAxis.Direction());
  myAngle = AcuteAngle(aNormal, TQ);
  if (myIsPlanar)
  {
    // The angle was taken against the normal; its complement is the angle between path and plane,
    // pi/2 when the path runs along the normal.
    myAngle = M_PI / 2. - myAngle;

    // Where the path crosses the section's plane nearest to its reference
    // point; the distance and angle stay those of the first point.
    const gp_Pnt  O      = myAxis.Location();
    Standard_Real dPlane = Precision::Infinite();
    if (std::abs(gp_Vec(Q, O).Dot(aNormal)) <= 1.e-5)
      dPlane = Q.Distance(O);
    const gp_Pnt Ql = C.Value(cl);
    if (std::abs(gp_Vec(O, Ql).Dot(aNormal)) <= 1.e-5 && Ql.Distance(O) < dPlane)
    {
      dPlane      = Ql.Distance(O);
      myPathParam = cl;
    }
    IntCurveSurface_HInter anInter;
    // The plane is unbounded, so a crossing far outside the section counts too; the distance to O
    // ranks them.
    anInter.Perform(Path, new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(O, myAxis.Direction()))));
    if (anInter.IsDone() && anInter.NbPoints() > 0)
    {
      for (Standard_Integer i = 1; i <= anInter.NbPoints(); ++i)
      {
        const Standard_Real w = anInter.Point(i).W();
        const Standard_Real d = C.Value(w).Distance(O);
        if (d < dPlane)
        {
          dPlane      = d;
          myPathParam = w;
        }
      }
    }
    else
    {
      // No crossing: the path end nearer to the section's barycentre.
      const Standard_Integer n = SampleCount(mySection);
      const Standard_Real    f = mySection->FirstParameter(), l = mySection->LastParameter();
      TColgp_Array1OfPnt     aPoints(1, n + 1);
      for (Standard_Integer i = 0; i <= n; ++i)
        aPoints(i + 1) = mySection->Value(f + i * (l - f) / n);
      gp_Pnt        G;
      gp_Dir        aX, aY;
      Standard_Real aGapX, aGapY, aGapZ;
      GeomLib::Inertia(aPoints, G, aX, aY, aGapX, aGapY, aGapZ);
      // cf is set again because the plane test may have moved myPathParam to cl. The values found
      // at cf then still hold, whereas choosing cl means taking distance, section parameter and
      // angle afresh.
      if (C.Value(cl).Distance(G) > C.Value(cf).Distance(G))
        myPathParam = cf;
      else
      {
        myPathParam = cl;
        TangentAt(C, cl, Q, TQ);
        startOnSection(Q, Tol);
        myAngle = M_PI / 2. - AcuteAngle(aNormal, TQ);
      }
    }
    myDone = Standard_True;
    return;
  }

  // Not planar: the path's first point when the section passes within Tol
  // (the solver already holds its answer at Q when the start searched it).
  if (!isSearchedAtQ)
    myExt.Perform(Q);
  if (myExt.IsDone())
  {
    Standard_Real d = DBL_MAX, s = mySectionParam;
    MinimalDistance(myExt, myAdpSection, d, s);
    if (myDist > d)
    {
      myDist         = d;
      mySectionParam = s;
    }
  }
  Standard_Boolean isFound = myDist <= Tol;

  // The path's last point.
  if (!isFound)
  {
    gp_Pnt Ql;
    gp_Vec Tl;
    TangentAt(C, cl, Ql, Tl);
    const Standard_Real a = AcuteAngle(aNormal, Tl);
    myExt.Perform(Ql);
    if (myExt.IsDone())
    {
      Standard_Real d = DBL_MAX, s = mySectionParam;
      MinimalDistance(myExt, myAdpSection, d, s);
      if (Choix(d, a))
      {
        myDist         = d;
        mySectionParam = s;
        myAngle        = a;
        myPathParam    = cl;
      }
    }
    // Winning is not enough to stop: beyond Tol the search goes on, with the placement kept so far
    // as the one to beat.
    isFound = myDist <= Tol;
  }

  // The closest approaches of path and section.
  gp_Pnt R = myAdpSection.Value(mySectionParam);
  if (!isFound)
  {
    // Resolution turns a length of Tol / 100 into a parameter tolerance for each curve.
    Extrema_ExtCC anExt(C, myAdpSection, cf, cl, myAdpSection.FirstParameter(), myAdpSection.LastParameter(),
                        C.Resolution(Tol / 100.), myAdpSection.Resolution(Tol / 100.));
    // Parallel curves offer no single closest pair, so they are left to the projection below.
    if (anExt.IsDone() && !anExt.IsParallel())
    {
      for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
      {
        const Standard_Real d = std::sqrt(anExt.SquareDistance(i));
        Extrema_POnCurv     P1, P2;
        anExt.Points(i, P1, P2);
        gp_Pnt Qi;
        gp_Vec Ti;
        TangentAt(C, P1.Parameter(), Qi, Ti);
        const Standard_Real a = AcuteAngle(aNormal, Ti);
        // A winner here skips the projection even when it is beyond Tol; later extrema can still
        // replace it by the same test.
        if (Choix(d, a))
        {
          isFound        = Standard_True;
          myDist         = d;
          myPathParam    = P1.Parameter();
          mySectionParam = P2.Parameter();
          R              = P2.Value();
          myAngle        = a;
        }
      }
    }
  }

  // The projection of the section point on the path.
  if (!isFound)
  {
    Extrema_ExtPC anExt;
    anExt.Initialize(C, cf, cl, 1.e-7);
    anExt.Perform(R);
    if (anExt.IsDone())
    {
      Standard_Real d = DBL_MAX, p = myPathParam;
      MinimalDistance(anExt, C, d, p);
      gp_Pnt Qp;
      gp_Vec Tp;
      TangentAt(C, p, Qp, Tp);
      const Standard_Real a = AcuteAngle(aNormal, Tp);
      // mySectionParam needs no update, since R is the section point already kept.
      if (Choix(d, a))
      {
        myDist      = d;
        myAngle     = a;
        myPathParam = p;
      }
    }
  }
  // Reached also when nothing came within Tol: the best placement so far stands, and Distance
  // tells how far apart the two are.
  myDone = Standard_True;
}

void GeomFill_SectionPlacement::Perform(const Standard_Real ParamOnPath, const Standard_Real Tol)
{
  const Adaptor3d_Curve& C = lawPath()->Curve();
  myDone                   = Standard_True;
  myPathParam              = ParamOnPath;
  if (myIsPoint)
  {
    myDist  = C.Value(myPathParam).Distance(myPoint);
    myAngle = M_PI / 2.;
    return;
  }
  gp_Pnt Q;
  gp_Vec TQ;
  TangentAt(C, myPathParam, Q, TQ);
  // The path parameter is fixed, so Tol only decides whether the section's first point is near
  // enough to skip the search on the section.
  startOnSection(Q, Tol);
  myAngle = AcuteAngle(gp_Vec(myAxis.Direction()), TQ);
  if (myIsPlanar)
    myAngle = M_PI / 2. - myAngle;
}

gp_Trsf GeomFill_SectionPlacement::Transformation(const Standard_Boolean WithTranslation,
                                                  const Standard_Boolean WithCorrection) const
{
  lawPath();
  gp_Mat M;
  gp_Vec V;
  // The stored parameter is read on the law, so after a Perform on a separate Path that path must
  // share the law's parametrisation.
  myLaw->D0(myPathParam, M, V);
  const gp_Ax3 aPathFrame(gp_Pnt(V.XYZ()), gp_Dir(M.Column(3)), gp_Dir(M.Column(1)));

  gp_Pnt PS(0., 0., 0.);
  if (WithTranslation || WithCorrection)
    PS = myIsPoint ? myPoint : myAdpSection.Value(mySectionParam);

  gp_Trsf aRot;
  if (WithCorrection && !myIsPoint)
  {
    if (!myIsPlanar)
      throw Standard_Failure("Illegal usage: can't rotate non-planar profile");
    const gp_Dir& d = aPathFrame.Direction();
    // Parallel or opposite directions have a null cross product, which cannot make a gp_Dir; such
    // a section is already square to the axis and needs no turn.
    if (!myAxis.Direction().IsParallel(d, Precision::Angular()))
    {
      const gp_Dir        A     = myAxis.Direction().Crossed(d);
      const Standard_Real theta = myAxis.Direction().AngleWithRef(d, A);
      aRot.SetRotation(gp_Ax1(myAxis.Location(), A), theta);
    }
    // The rotation can move the placement point, so the translation has to start from its turned
    // position.
    PS.Transform(aRot);
  }

  // Chosen so that PS + P = V: with V = (10, 0, 0) and PS = (2, 3, 0), P is (8, -3, 0), and the
  // placement point gets the coordinates (0, 0, 0) in the path frame.
  const gp_Pnt P = WithTranslation ? gp_Pnt(V.XYZ() - PS.XYZ()) : gp_Pnt(0., 0., 0.);
  const gp_Ax3 aSectionFrame(P, gp_Dir(0., 0., 1.), gp_Dir(1., 0., 0.));
  gp_Trsf      aTrsf;
  aTrsf.SetTransformation(aSectionFrame, aPathFrame);
  // Multiply composes on the right, so the rotation acts first and the change of frame second.
  if (WithCorrection)
    aTrsf.Multiply(aRot);
  return aTrsf;
}

Handle(Geom_Curve) GeomFill_SectionPlacement::movedSection(const Standard_Boolean WithTranslation,
                                                            const Standard_Boolean WithCorrection) const
{
  if (myIsPoint)
    return Handle(Geom_Curve)();
  // Moving a copy leaves mySection, and the adaptor and solver built on it, unchanged.
  Handle(Geom_Curve) aCopy = Handle(Geom_Curve)::DownCast(mySection->Copy());
  aCopy->Transform(Transformation(WithTranslation, WithCorrection));
  return aCopy;
}

Handle(Geom_Curve) GeomFill_SectionPlacement::Section(const Standard_Boolean WithTranslation) const
{
  return movedSection(WithTranslation, Standard_False);
}

Handle(Geom_Curve) GeomFill_SectionPlacement::ModifiedSection(const Standard_Boolean WithTranslation) const
{
  return movedSection(WithTranslation, Standard_True);
}
