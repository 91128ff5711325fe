/*
 * Intersects two quadrics taken among cylinders, spheres and cones. Each solver asks
 * IntAna_QuadQuadGeo for a closed-form answer and switches on its result type, building points and
 * conic lines with the help of Frame. Except for two spheres, a non-elementary result goes to
 * IntAna_IntQuadQuad, whose curves AnalyticLines::Convert turns into lines, with Quad1 and Quad2
 * in the caller's order. Results are appended to Lines and Points. Empty and Same are reset once
 * the closed form is done, while Multpoint is only raised by the solvers themselves, so the caller
 * has to initialise it.
 */
#include <IntPatch_ImpImpIntersection_QuadricPairs.hxx>

#include <IntAna_IntQuadQuad.hxx>
#include <IntAna_QuadQuadGeo.hxx>
#include <IntAna_Quadric.hxx>
#include <IntPatch_ImpImpIntersection_AnalyticLines.hxx>
#include <IntPatch_ImpImpIntersection_Frame.hxx>
#include <gce_MakeLin.hxx>

namespace
{
typedef IntPatch_ImpImpIntersection_Frame         Frame;
typedef IntPatch_ImpImpIntersection_AnalyticLines AnalyticLines;

const Standard_Real THE_TWO_PI      = 6.283185307179586;
const Standard_Real THE_HALF_PI     = 1.5707963267948966;
const Standard_Real THE_3_HALF_PI   = 4.71238898038469;
// Distance from the apex to the sample point of a half-line.
const Standard_Real THE_APEX_OFFSET = 5.0;

// The unit vector from theP to the axis of theC, perpendicular to the axis.
gp_Vec towardsAxis(const gp_Pnt& theP, const gp_Cylinder& theC)
{
  // The part of the vector along the axis is taken out, so the cylinder's location may sit
  // anywhere on its axis. With the Z axis through the origin and P = (3, 0, 7), the vector (-3, 0,
  // -7) loses (0, 0, -7) and the result is (-1, 0, 0).
  const gp_XYZ aD   = theC.Axis().Direction().XYZ();
  gp_XYZ       aRel = theC.Location().XYZ() - theP.XYZ();
  aRel -= aD * aRel.Dot(aD);
  const Standard_Real aMag = aRel.Modulus();
  // A point on the axis has no such direction. The zero vector avoids a division by zero and makes
  // every sign test on a dot product with it come out false.
  return aMag > 0.0 ? gp_Vec(aRel / aMag) : gp_Vec(0.0, 0.0, 0.0);
}

// The parameter belongs to the line that will own the vertex, so a vertex reused on another line
// or half-line needs SetLineParameter again.
IntPatch_Point pointAt(const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2, const gp_Pnt& theP,
                       const Standard_Real theTol, const Standard_Boolean theTangent, const Standard_Real theParam)
{
  IntPatch_Point aV = Frame::MakePoint(theQ1, theQ2, theP, theTol, theTangent);
  aV.SetLineParameter(theParam);
  return aV;
}

// One ellipse of two equal cylinders: a vertex at parameter 0 doubled as
// first (0) and last (2 pi) point, then the two crossing vertices.
void appendEllipse(Handle(IntPatch_GLine) theLine, const gp_Elips& theE, const IntSurf_Quadric& theQ1,
                   const IntSurf_Quadric& theQ2, const Standard_Real theTol, const IntPatch_Point& theVa,
                   const IntPatch_Point& theVb, IntPatch_SequenceOfLine& theLines)
{
  // The line has to arrive without vertices, since 1 and 2 below are fixed positions in its vertex
  // list. theVa and theVb must already carry parameters measured on this ellipse.
  IntPatch_Point aV0 = pointAt(theQ1, theQ2, ElCLib::Value(0.0, theE), theTol, Standard_False, 0.0);
  theLine->AddVertex(aV0);
  theLine->SetFirstVertex(1);
  aV0.SetLineParameter(THE_TWO_PI);
  theLine->AddVertex(aV0);
  theLine->SetLastVertex(2);
  theLine->AddVertex(theVa);
  theLine->AddVertex(theVb);
  theLines.Append(theLine);
}

// The cone is held by address, so it has to live until Convert returns. The solvers that involve a
// cone ask for open ends, and only cone against cone also asks for tiny derivatives to be
// rejected.
AnalyticLines::Options options(const Standard_Boolean theOpenEnds, const Standard_Boolean theRejectTiny,
                               const Standard_Real theThreshold, const gp_Cone* theSplitCone = nullptr)
{
  AnalyticLines::Options anOpts;
  anOpts.OpenEnds             = theOpenEnds;
  anOpts.RejectTinyDerivative = theRejectTiny;
  anOpts.Threshold            = theThreshold;
  anOpts.SplitCone            = theSplitCone;
  return anOpts;
}
} // namespace

Standard_Boolean IntPatch_ImpImpIntersection_QuadricPairs::SwapCylinders(const gp_Cylinder& A, const gp_Cylinder& B,
                                                                         const Standard_Real TolTang)
{
  const Standard_Real aRA = A.Radius(), aRB = B.Radius();
  // Radii 5 and 3 give true, 3 and 5 give false. Within the tolerance the axes decide, and Abs
  // makes an axis and its opposite count the same; an exact tie gives false and keeps A.
  if (Abs(aRA - aRB) > TolTang)
    return aRA > aRB;
  return Abs(A.Axis().Direction().Z()) > Abs(B.Axis().Direction().Z());
}

Standard_Boolean IntPatch_ImpImpIntersection_QuadricPairs::SplitCurveAtApex(const gp_Cone& K, const IntAna_Curve& C,
                                                                            const Standard_Real Tol,
                                                                            IntAna_ListOfCurve& Pieces)
{
  // C goes in first so that each early return leaves Pieces holding the whole curve, whatever the
  // list held before.
  Pieces.Clear();
  Pieces.Append(C);
  IntAna_Curve  aC = C;
  const gp_Pnt  anApex = K.Apex();
  Standard_Real u1 = 0.0, u2 = 0.0, u = 0.0;
  aC.Domain(u1, u2);
  // An apex at an end needs no cut: splitting there would leave a piece of almost no length.
  if (anApex.Distance(aC.Value(u1)) < Tol || anApex.Distance(aC.Value(u2)) < Tol)
    return Standard_False;
  // The parameter found is trusted only after the curve has been evaluated there; a miss larger
  // than Tol means that the curve does not pass through the apex.
  if (!aC.FindParameter(anApex, u) || anApex.Distance(aC.Value(u)) > Tol)
    return Standard_False;
  IntAna_Curve aFirst = C, aSecond = C;
  // Both pieces keep the parametrisation of C and share u. A domain [0, 6] with the apex at 2
  // becomes [0, 2] and [2, 6].
  aFirst.SetDomain(u1, u);
  aSecond.SetDomain(u, u2);
  Pieces.Clear();
  Pieces.Append(aFirst);
  Pieces.Append(aSecond);
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_QuadricPairs::IntersectCylinderCylinder(
    const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
    Standard_Boolean& Empty, Standard_Boolean& Same, Standard_Boolean& Multpoint, IntPatch_SequenceOfLine& Lines,
    IntPatch_SequenceOfPoint& Points)
{
  const gp_Cylinder  aCy1 = Quad1.Cylinder(), aCy2 = Quad2.Cylinder();
  IntAna_QuadQuadGeo anInt(aCy1, aCy2, TolTang);
  // On this return the outputs are still as the caller passed them.
  if (!anInt.IsDone())
    return Standard_False;
  Empty = Standard_False;
  Same  = Standard_False;
  switch (anInt.ResultType())
  {
    case IntAna_GeoPoints:
      Frame::AppendPoint(Quad1, Quad2, anInt.Point(1), TolTang, Standard_True, Points);
      break;
    case IntAna_GeoLines: {
      // Cylinders with parallel axes either cross along generatrices or touch along one, so a
      // count other than one is treated as crossing. Each line's own direction serves as its
      // tangent.
      if (anInt.NbSolutions() != 1)
      {
        for (Standard_Integer i = 1; i <= anInt.NbSolutions(); ++i)
        {
          const gp_Lin aL = anInt.Line(i);
          Lines.Append(Frame::CrossingLine(aL, Quad1, Quad2, aL.Location(), gp_Vec(aL.Direction()), 1e-8));
        }
        break;
      }
      // The cylinders touch along a generatrix; the side of each axis is
      // read perpendicular to the axes, wherever the line is located.
      const gp_Lin  aL  = anInt.Line(1);
      const gp_Pnt  aP  = aL.Location();
      const gp_Vec  aD1 = towardsAxis(aP, aCy1), aD2 = towardsAxis(aP, aCy2);
      // These two flags say whether a quadric's normal points towards its own axis. The normal may
      // be oriented either way, so the inside of a cylinder cannot be taken from the radius alone.
      const Standard_Boolean aN1D1 = Frame::UnitNormal(Quad1, aP).Dot(aD1) > 0.0;
      const Standard_Boolean aN2D2 = Frame::UnitNormal(Quad2, aP).Dot(aD2) > 0.0;
      Standard_Boolean       aOut1, aOut2;
      if (aD1.Dot(aD2) < 0.0)
      {
        // The axes lie on opposite sides of the line, so each cylinder is outside the other. With
        // normals pointing away from the axes, both tests above are false and both flags become
        // true.
        aOut2 = !aN1D1;
        aOut1 = !aN2D2;
      }
      else if (aCy2.Radius() > aCy1.Radius())
      {
        // One cylinder lies inside the other, and the larger radius tells which. With radii 2 and
        // 3 and normals pointing away from the axes, aOut2 is true because the second cylinder
        // surrounds the first, and aOut1 is false because the first lies within the second.
        aOut2 = !aN1D1;
        aOut1 = aN2D2;
      }
      else
      {
        // The mirrored case: the first cylinder surrounds the second, so it is aOut2 that follows
        // the normal directly.
        aOut2 = aN1D1;
        aOut1 = !aN2D2;
      }
      Lines.Append(new IntPatch_GLine(aL, Standard_True, Frame::Situation(aOut1), Frame::Situation(aOut2)));
      break;
    }
    case IntAna_GeoEllipses: {
      const gp_Elips aE1 = anInt.Ellipse(1);
      // Equal cylinders whose axes cross meet in two ellipses with a common minor axis, and the
      // ellipses cross at its ends. The ellipse parameter starts on the major axis, which puts
      // these ends at pi/2 and 3 pi/2. The normals of both cylinders are parallel there, hence the
      // tangent flag on the two vertices.
      const gp_Pnt   aPa = ElCLib::Value(THE_HALF_PI, aE1), aPb = ElCLib::Value(THE_3_HALF_PI, aE1);
      Multpoint          = Standard_True;
      IntPatch_Point aVa = pointAt(Quad1, Quad2, aPa, TolTang, Standard_True, THE_HALF_PI);
      IntPatch_Point aVb = pointAt(Quad1, Quad2, aPb, TolTang, Standard_True, THE_3_HALF_PI);
      aVa.SetMultiplePoint(Standard_True);
      aVb.SetMultiplePoint(Standard_True);

      // The first ellipse takes its crossing types exchanged.
      gp_Pnt aP;
      gp_Vec aT;
      ElCLib::D1(0.0, aE1, aP, aT);
      IntSurf_TypeTrans aC1, aC2;
      Frame::CrossingTypes(Quad1, Quad2, aP, aT, 1e-8, aC1, aC2);
      appendEllipse(new IntPatch_GLine(aE1, Standard_False, aC2, aC1), aE1, Quad1, Quad2, TolTang, aVa, aVb, Lines);

      const gp_Elips      aE2 = anInt.Ellipse(2);
      // The second ellipse runs through the same two points, but its minor axis may point the
      // other way. With aPa at pi/2 and aPb at 3 pi/2 the vertices keep their parameters. With aPa
      // at 3 pi/2 they are exchanged, as otherwise each vertex would name the opposite point of
      // the ellipse.
      const Standard_Real qa = ElCLib::Parameter(aE2, aPa), qb = ElCLib::Parameter(aE2, aPb);
      // Both values handed to SampledLine, 0 and pi, are ends of the major axis and so stay away
      // from the crossing points, where the parallel normals give no direction.
      Standard_Real       anEval = 0.0;
      if (qb > qa)
        anEval = M_PI;
      else
      {
        aVa.SetLineParameter(THE_3_HALF_PI);
        aVb.SetLineParameter(THE_HALF_PI);
      }
      appendEllipse(Frame::SampledLine(aE2, Quad1, Quad2, anEval, 1e-8), aE2, Quad1, Quad2, TolTang, aVa, aVb,
                    Lines);
      break;
    }
    case IntAna_GeoEmpty:
      Empty = Standard_True;
      break;
    case IntAna_GeoSameSurface:
      Same = Standard_True;
      break;
    case IntAna_GeoNotElementary: {
      // Exchanging the arguments changes which cylinder carries the curve, not the set of points.
      // Convert still gets Quad1 and Quad2 unswapped, so what is recorded for the first and second
      // surface stays with the caller's order.
      const Standard_Boolean aSwap = SwapCylinders(aCy1, aCy2, TolTang);
      IntAna_IntQuadQuad     aGen(aSwap ? aCy2 : aCy1, IntAna_Quadric(aSwap ? aCy1 : aCy2), TolTang);
      return AnalyticLines::Convert(aGen, Quad1, Quad2, TolTang, options(Standard_False, Standard_False, 1e-8), Empty,
                                    Multpoint, Lines, Points);
    }
    default:
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_QuadricPairs::IntersectCylinderSphere(
    const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
    const Standard_Boolean Reversed, Standard_Boolean& Empty, Standard_Boolean& Multpoint,
    IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points)
{
  // Reversed only selects which quadric is read as the cylinder and which as the sphere. Calls
  // that record data per surface still use Quad1 and Quad2, except TouchingLine, which takes the
  // pair by kind together with Reversed.
  const IntSurf_Quadric& aQCyl = Reversed ? Quad2 : Quad1;
  const IntSurf_Quadric& aQSph = Reversed ? Quad1 : Quad2;
  const gp_Cylinder      aCyl  = aQCyl.Cylinder();
  const gp_Sphere        aSph  = aQSph.Sphere();
  IntAna_QuadQuadGeo     anInt(aCyl, aSph, TolTang);
  if (!anInt.IsDone())
    return Standard_False;
  Empty = Standard_False;
  switch (anInt.ResultType())
  {
    case IntAna_GeoPoints:
      Frame::AppendPoint(Quad1, Quad2, anInt.Point(1), TolTang, Standard_True, Points);
      break;
    case IntAna_GeoCircles: {
      if (anInt.NbSolutions() == 1)
      {
        // The sphere touches the cylinder along a circle.
        const gp_Circ aC = anInt.Circle(1);
        // Any point of the circle will do, because the sphere's centre is on the cylinder's axis
        // and the contact looks the same all round. The vector from it to the centre points to the
        // inside of both surfaces.
        const gp_Pnt  aP = ElCLib::Value(0.0, aC);
        Lines.Append(Frame::TouchingLine(aC, aQCyl, aQSph, aP, gp_Vec(aP, aSph.Location()), Reversed));
        break;
      }
      // Two circles; only the second has an undecided band.
      for (Standard_Integer i = 1; i <= anInt.NbSolutions(); ++i)
        Lines.Append(Frame::SampledLine(anInt.Circle(i), Quad1, Quad2, 0.0, i == 1 ? 0.0 : 1e-7));
      break;
    }
    case IntAna_GeoEmpty:
      Empty = Standard_True;
      break;
    case IntAna_GeoNotElementary: {
      IntAna_IntQuadQuad aGen(aCyl, IntAna_Quadric(aSph), TolTang);
      return AnalyticLines::Convert(aGen, Quad1, Quad2, TolTang, options(Standard_False, Standard_False, 1e-8), Empty,
                                    Multpoint, Lines, Points);
    }
    default:
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_QuadricPairs::IntersectCylinderCone(
    const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
    const Standard_Boolean Reversed, Standard_Boolean& Empty, Standard_Boolean& Multpoint,
    IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points)
{
  const gp_Cylinder  aCyl  = (Reversed ? Quad2 : Quad1).Cylinder();
  const gp_Cone      aCone = (Reversed ? Quad1 : Quad2).Cone();
  IntAna_QuadQuadGeo anInt(aCyl, aCone, TolTang);
  if (!anInt.IsDone())
    return Standard_False;
  Empty = Standard_False;
  switch (anInt.ResultType())
  {
    case IntAna_GeoPoints:
      Frame::AppendPoint(Quad1, Quad2, anInt.Point(1), TolTang, Standard_True, Points);
      break;
    case IntAna_GeoCircles:
      // A cylinder coaxial with the cone cuts both nappes, once on each side of the apex. With
      // radius 3 and a half-angle of 45 degrees the circles lie 3 before and 3 behind the apex.
      for (Standard_Integer i = 1; i <= 2; ++i)
        Lines.Append(Frame::SampledLine(anInt.Circle(i), Quad1, Quad2, 0.0, 1e-8));
      break;
    case IntAna_GeoEmpty:
      Empty = Standard_True;
      break;
    case IntAna_GeoNotElementary: {
      IntAna_IntQuadQuad aGen(aCyl, IntAna_Quadric(aCone), TolTang);
      // aCone is a local copy passed by address, which holds because Convert is finished before it
      // goes out of scope.
      return AnalyticLines::Convert(aGen, Quad1, Quad2, TolTang, options(Standard_True, Standard_False, 1e-8, &aCone),
                                    Empty, Multpoint, Lines, Points);
    }
    default:
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_QuadricPairs::IntersectSphereSphere(
    const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
    Standard_Boolean& Empty, Standard_Boolean& Same, IntPatch_SequenceOfLine& Lines,
    IntPatch_SequenceOfPoint& Points)
{
  IntAna_QuadQuadGeo anInt(Quad1.Sphere(), Quad2.Sphere(), TolTang);
  if (!anInt.IsDone())
    return Standard_False;
  Empty = Standard_False;
  Same  = Standard_False;
  // Two spheres are apart, touch, share one circle or coincide. There is no general curve to
  // compute, so a further result type counts as failure. Radii 3 and 4 with centres 5 apart give a
  // circle of radius 2.4.
  switch (anInt.ResultType())
  {
    case IntAna_GeoPoints:
      Frame::AppendPoint(Quad1, Quad2, anInt.Point(1), TolTang, Standard_True, Points);
      break;
    case IntAna_GeoCircles:
      Lines.Append(Frame::SampledLine(anInt.Circle(1), Quad1, Quad2, 0.0, 1e-8));
      break;
    case IntAna_GeoEmpty:
      Empty = Standard_True;
      break;
    case IntAna_GeoSameSurface:
      Same = Standard_True;
      break;
    default:
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_QuadricPairs::IntersectSphereCone(
    const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
    const Standard_Boolean Reversed, Standard_Boolean& Empty, Standard_Boolean& Multpoint,
    IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points)
{
  const gp_Cone       aCone  = (Reversed ? Quad2 : Quad1).Cone();
  const gp_Sphere     aSph   = (Reversed ? Quad1 : Quad2).Sphere();
  const gp_Pnt        anApex = aCone.Apex();
  const gp_Ax1&       anAxis = aCone.Axis();
  // The cone's location need not be its apex, so the nappes are told apart by comparing axis
  // parameters with that of the apex. A reference radius of 2 and a half-angle of 45 degrees put
  // the apex at -2: a point at 1 is kept, a point at -5 is on the other nappe.
  const Standard_Real wA     = ElCLib::LineParameter(anAxis, anApex);
  IntAna_QuadQuadGeo  anInt(aSph, aCone, TolTang);
  if (!anInt.IsDone())
    return Standard_False;
  Empty = Standard_False;
  switch (anInt.ResultType())
  {
    case IntAna_GeoPoints:
      for (Standard_Integer i = 1; i <= anInt.NbSolutions(); ++i)
      {
        // Points behind the apex lie on the other nappe only.
        const gp_Pnt aP = anInt.Point(i);
        // The apex is tested by distance first, so rounding in its axis parameter cannot drop it.
        // It is recorded without the tangent flag, as a cone has no normal there.
        if (anApex.Distance(aP) <= TolTang)
          Frame::AppendPoint(Quad1, Quad2, aP, TolTang, Standard_False, Points);
        else if (ElCLib::LineParameter(anAxis, aP) >= wA)
          Frame::AppendPoint(Quad1, Quad2, aP, TolTang, Standard_True, Points);
      }
      break;
    case IntAna_GeoCircles:
      for (Standard_Integer i = 1; i <= anInt.NbSolutions(); ++i)
        Lines.Append(Frame::SampledLine(anInt.Circle(i), Quad1, Quad2, 0.0, 1e-8));
      break;
    case IntAna_GeoPointAndCircle: {
      // The sphere passes through the apex, which is a result of its own. The circle is centred on
      // the axis, so the parameter of its centre is enough to tell the nappe.
      Frame::AppendPoint(Quad1, Quad2, anApex, TolTang, Standard_False, Points);
      const gp_Circ aC = anInt.Circle(1);
      if (ElCLib::LineParameter(anAxis, aC.Location()) >= wA)
        Lines.Append(Frame::SampledLine(aC, Quad1, Quad2, 0.0, 1e-9));
      break;
    }
    case IntAna_GeoEmpty:
      Empty = Standard_True;
      break;
    case IntAna_GeoNotElementary: {
      // The curve is computed on the cone, with the sphere as the implicit side, whichever of them
      // is Quad1.
      IntAna_IntQuadQuad aGen(aCone, IntAna_Quadric(aSph), TolTang);
      return AnalyticLines::Convert(aGen, Quad1, Quad2, TolTang, options(Standard_True, Standard_False, 1e-9), Empty,
                                    Multpoint, Lines, Points);
    }
    default:
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_QuadricPairs::IntersectConeCone(
    const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
    Standard_Boolean& Empty, Standard_Boolean& Same, Standard_Boolean& Multpoint, IntPatch_SequenceOfLine& Lines,
    IntPatch_SequenceOfPoint& Points)
{
  const gp_Cone      aCo1 = Quad1.Cone(), aCo2 = Quad2.Cone();
  const gp_Pnt       anA1 = aCo1.Apex(), anA2 = aCo2.Apex();
  IntAna_QuadQuadGeo anInt(aCo1, aCo2, TolTang);
  if (!anInt.IsDone())
    return Standard_False;
  Empty = Standard_False;
  Same  = Standard_False;

  // The vertex that conic lines of two cones sharing a generatrix carry.
  const Standard_Boolean aCommonGen = anInt.HasCommonGen();
  // PChar is read only when there is a common generatrix; otherwise aChar is an empty point that
  // appendConic never adds.
  const IntPatch_Point   aChar =
      aCommonGen ? pointAt(Quad1, Quad2, anInt.PChar(), TolTang, Standard_False, 0.0) : IntPatch_Point();
  auto appendConic = [&](const Handle(IntPatch_GLine)& theLine) {
    if (aCommonGen)
      theLine->AddVertex(aChar);
    Lines.Append(theLine);
  };

  switch (anInt.ResultType())
  {
    case IntAna_GeoPoints: {
      const Standard_Real w1A = ElCLib::LineParameter(aCo1.Axis(), anA1);
      const Standard_Real w2A = ElCLib::LineParameter(aCo2.Axis(), anA2);
      for (Standard_Integer i = 1; i <= anInt.NbSolutions(); ++i)
      {
        const gp_Pnt aP = anInt.Point(i);
        // A point at both apexes is kept without the tangent flag. A point at only one apex goes
        // through the second test, so it still has to lie on the right side of the other cone's
        // apex.
        if (anA1.Distance(aP) <= TolTang && anA2.Distance(aP) <= TolTang)
          Frame::AppendPoint(Quad1, Quad2, aP, TolTang, Standard_False, Points);
        else if (ElCLib::LineParameter(aCo1.Axis(), aP) >= w1A && ElCLib::LineParameter(aCo2.Axis(), aP) >= w2A)
          Frame::AppendPoint(Quad1, Quad2, aP, TolTang, Standard_True, Points);
      }
      break;
    }
    case IntAna_GeoLines: {
      // One vertex at the first apex serves all the half-lines below, and its line parameter is
      // set anew before each use.
      IntPatch_Point aX = pointAt(Quad1, Quad2, anA1, TolTang, Standard_False, 0.0);
      if (anInt.NbSolutions() == 1)
      {
        // The cones touch along a line through the first apex.
        gp_Lin              aL  = anInt.Line(1);
        const Standard_Real w   = ElCLib::Parameter(aL, anA1);
        // The normals are compared away from the apex, where they are not defined. The line's
        // direction has unit length, so the sample lies 5 from the apex.
        const gp_Pnt        aPs = ElCLib::Value(w + THE_APEX_OFFSET, aL);
        Standard_Boolean    aOut1 = Standard_True, aOut2 = Standard_True;
        if (Frame::UnitNormal(Quad1, aPs).Dot(Frame::UnitNormal(Quad2, aPs)) >= 0.0)
        {
          // With normals on the same side one cone lies within the other, and the narrower one has
          // its axis closer to the sample. Half-angles of 30 and 50 degrees give d1 = 2.5 and d2 =
          // 3.83, so aOut1 is false and aOut2 true. Opposed normals skip this and leave both true.
          const Standard_Real d1 = gp_Lin(aCo1.Axis()).Distance(aPs);
          const Standard_Real d2 = gp_Lin(aCo2.Axis()).Distance(aPs);
          aOut1                  = d1 > d2;
          aOut2                  = !aOut1;
        }
        aX.SetLineParameter(w);
        Frame::AppendHalfLine(
            new IntPatch_GLine(aL, Standard_True, Frame::Situation(aOut1), Frame::Situation(aOut2)), aX, Lines);
        aL.Reverse();
        // Reversing the line negates its parameters, so an apex at 4 is now at -4 and has to be
        // computed again. The second half-line also takes the two situations exchanged.
        aX.SetLineParameter(ElCLib::Parameter(aL, anA1));
        Frame::AppendHalfLine(
            new IntPatch_GLine(aL, Standard_True, Frame::Situation(aOut2), Frame::Situation(aOut1)), aX, Lines);
      }
      else if (anInt.NbSolutions() == 2)
      {
        // Two lines through the common apex: four half-lines from it.  Both
        // normals change sides across the apex, so each half-line takes its
        // crossing types at a point of its own.
        Multpoint = Standard_True;
        aX.SetMultiplePoint(Standard_True);
        for (Standard_Integer i = 1; i <= 2; ++i)
        {
          gp_Lin aL = anInt.Line(i);
          for (int aHalf = 0; aHalf < 2; ++aHalf)
          {
            // Computed inside the loop because aL is reversed after each half. The offset is
            // therefore added along the current direction, and the sample falls on the half being
            // built.
            const Standard_Real w = ElCLib::Parameter(aL, anA1);
            IntSurf_TypeTrans   aT1, aT2;
            Frame::CrossingTypes(Quad1, Quad2, ElCLib::Value(w + THE_APEX_OFFSET, aL), gp_Vec(aL.Direction()), 0.0,
                                 aT1, aT2);
            aX.SetLineParameter(w);
            Frame::AppendHalfLine(new IntPatch_GLine(aL, Standard_False, aT1, aT2), aX, Lines);
            aL.Reverse();
          }
        }
      }
      break;
    }
    case IntAna_GeoCircles:
      for (Standard_Integer i = 1; i <= anInt.NbSolutions(); ++i)
        appendConic(Frame::SampledLine(anInt.Circle(i), Quad1, Quad2, 0.0, 1e-8));
      break;
    case IntAna_GeoEllipses:
      appendConic(Frame::SampledLine(anInt.Ellipse(1), Quad1, Quad2, 0.0, 1e-8));
      break;
    case IntAna_GeoParabola: {
      const gp_Parab aPar = anInt.Parabola(1);
      // At its vertex, which is its location, a parabola runs along its Y direction, so point and
      // tangent are known without evaluating the curve.
      appendConic(
          Frame::CrossingLine(aPar, Quad1, Quad2, aPar.Location(), gp_Vec(aPar.Position().YDirection()), 1e-8));
      break;
    }
    case IntAna_GeoHyperbolas:
      // Each gp_Hypr describes a single branch, so the two branches become two lines.
      for (Standard_Integer i = 1; i <= 2; ++i)
        appendConic(Frame::SampledLine(anInt.Hyperbola(i), Quad1, Quad2, 0.0, 1e-8));
      break;
    case IntAna_GeoEmpty:
      Empty = Standard_True;
      break;
    case IntAna_GeoSameSurface:
      Same = Standard_True;
      break;
    case IntAna_GeoNotElementary: {
      IntAna_IntQuadQuad aGen(aCo1, IntAna_Quadric(aCo2), TolTang);
      // Success does not return at once here, unlike in the other solvers, because a common
      // generatrix may still have to be added after the switch.
      if (!AnalyticLines::Convert(aGen, Quad1, Quad2, TolTang, options(Standard_True, Standard_True, 1e-9), Empty,
                                  Multpoint, Lines, Points))
        return Standard_False;
      break;
    }
    default:
      return Standard_False;
  }

  // The common generatrix as the line through both apexes; with one apex
  // for both cones it is already among the lines above.
  if (aCommonGen && anA1.Distance(anA2) > TolTang)
  {
    // The distance test above also protects this construction: two coincident points define no
    // line, and Value would then throw.
    const gp_Lin           aL    = gce_MakeLin(anA1, anA2).Value();
    Handle(IntPatch_GLine) aLine = new IntPatch_GLine(aL, Standard_True, IntSurf_Undecided, IntSurf_Undecided);
    IntPatch_Point         aV    = aChar;
    // aChar was built with parameter 0, so the copy gets its real position on this line, measured
    // from the first apex.
    aV.SetLineParameter(ElCLib::Parameter(aL, anInt.PChar()));
    aLine->AddVertex(aV);
    Lines.Append(aLine);
  }
  return Standard_True;
}
