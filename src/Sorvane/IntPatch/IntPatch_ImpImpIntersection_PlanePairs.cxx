/*
 * Turns the closed-form results of IntAna_QuadQuadGeo for a plane and another quadric into
 * intersection lines and points. The solvers run the analytic intersection, return false if it is
 * not done, and then branch on the result type. Crossing types are computed from Quad1 and Quad2
 * in the caller's order, while touching lines take the plane, the other quadric and the Reversed
 * flag. Same and Empty are written only once the computation is done, so they carry no news after
 * an early false.
 */
#include <IntPatch_ImpImpIntersection_PlanePairs.hxx>

#include <IntAna_QuadQuadGeo.hxx>
#include <IntPatch_ImpImpIntersection_Frame.hxx>

namespace
{
typedef IntPatch_ImpImpIntersection_Frame Frame;

// Distance from the apex to the sample point of a half-line.
const Standard_Real THE_APEX_OFFSET = 5.0;

// theL oriented along theDir.
gp_Lin orientedAlong(gp_Lin theL, const gp_Dir& theDir)
{
  // theL is a copy, so the caller's line is not turned. A line at right angles to theDir is left
  // as it is.
  if (theL.Direction().Dot(theDir) < 0.0)
    theL.Reverse();
  return theL;
}

} // namespace

Standard_Boolean IntPatch_ImpImpIntersection_PlanePairs::IntersectPlanePlane(const IntSurf_Quadric& Quad1,
                                                                             const IntSurf_Quadric& Quad2,
                                                                             const Standard_Real TolAng,
                                                                             const Standard_Real TolTang,
                                                                             Standard_Boolean& Same,
                                                                             IntPatch_SequenceOfLine& Lines)
{
  IntAna_QuadQuadGeo anInt(Quad1.Plane(), Quad2.Plane(), TolAng, TolTang);
  if (!anInt.IsDone())
    return Standard_False;
  Same = Standard_False;
  switch (anInt.ResultType())
  {
    case IntAna_GeoSameSurface:
      Same = Standard_True;
      break;
    // Parallel planes that do not coincide: the call succeeds with Same false and no line
    // appended.
    case IntAna_GeoEmpty:
      break;
    default: {
      const gp_Lin aL = anInt.Line(1);
      Lines.Append(Frame::CrossingLine(aL, Quad1, Quad2, aL.Location(), gp_Vec(aL.Direction()), 0.0));
      break;
    }
  }
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_PlanePairs::IntersectPlaneCylinder(
    const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolAng,
    const Standard_Real TolTang, const Standard_Boolean Reversed, Standard_Boolean& Empty,
    IntPatch_SequenceOfLine& Lines, const Standard_Real H)
{
  // The plane and the cylinder are picked by role here; Quad1 and Quad2 stay in use where the
  // result must follow the order of the surfaces.
  const IntSurf_Quadric& aQPln = Reversed ? Quad2 : Quad1;
  const IntSurf_Quadric& aQCyl = Reversed ? Quad1 : Quad2;
  const gp_Cylinder      aCyl  = aQCyl.Cylinder();
  IntAna_QuadQuadGeo     anInt;
  anInt.Perform(aQPln.Plane(), aCyl, TolAng, TolTang, H);
  if (!anInt.IsDone())
    return Standard_False;
  Empty = Standard_False;
  switch (anInt.ResultType())
  {
    case IntAna_GeoLines: {
      if (anInt.NbSolutions() == 1)
      {
        // The plane touches the cylinder along a generatrix.
        const gp_Lin aL = anInt.Line(1);
        // The axis is parallel to the touching plane, so all its points lie on one side. The
        // vector from the contact to the cylinder's location therefore tells on which side the
        // cylinder is, even when that location is far along the axis.
        const gp_Pnt aP = aL.Location();
        Lines.Append(Frame::TouchingLine(aL, aQPln, aQCyl, aP, gp_Vec(aP, aCyl.Location()), Reversed));
      }
      else
      {
        for (Standard_Integer i = 1; i <= anInt.NbSolutions(); ++i)
        {
          const gp_Lin aL = anInt.Line(i);
          Lines.Append(Frame::CrossingLine(aL, Quad1, Quad2, aL.Location(), gp_Vec(aL.Direction()), 0.0));
        }
      }
      break;
    }
    case IntAna_GeoCircles: {
      gp_Circ aC = anInt.Circle(1);
      // The circle must be seated before the line is built from it; the ellipse below is used as
      // the closed form gives it.
      Frame::SeatCircleOnCylinder(aCyl, aC);
      Lines.Append(Frame::SampledLine(aC, Quad1, Quad2, 0.0, 0.0));
      break;
    }
    case IntAna_GeoEllipses:
      Lines.Append(Frame::SampledLine(anInt.Ellipse(1), Quad1, Quad2, 0.0, 0.0));
      break;
    case IntAna_GeoEmpty:
      Empty = Standard_True;
      break;
    default:
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_PlanePairs::IntersectPlaneSphere(
    const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolAng,
    const Standard_Real TolTang, const Standard_Boolean Reversed, Standard_Boolean& Empty,
    IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points)
{
  const IntSurf_Quadric& aQPln = Reversed ? Quad2 : Quad1;
  const gp_Sphere        aSph  = (Reversed ? Quad1 : Quad2).Sphere();
  IntAna_QuadQuadGeo     anInt;
  // This closed form takes no tolerances: TolTang goes only to the point and TolAng only to the
  // seating of the circle.
  anInt.Perform(aQPln.Plane(), aSph);
  if (!anInt.IsDone())
    return Standard_False;
  Empty = Standard_False;
  switch (anInt.ResultType())
  {
    case IntAna_GeoPoints:
      // The plane touches the sphere at this point. The flag is true here, while the lone point of
      // a cone is appended with false.
      Frame::AppendPoint(Quad1, Quad2, anInt.Point(1), TolTang, Standard_True, Points);
      break;
    case IntAna_GeoCircles: {
      gp_Circ aC = anInt.Circle(1);
      Frame::SeatCircleOnSphere(aSph, aC, TolAng);
      Lines.Append(Frame::SampledLine(aC, Quad1, Quad2, 0.0, 0.0));
      break;
    }
    case IntAna_GeoEmpty:
      Empty = Standard_True;
      break;
    default:
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_PlanePairs::IntersectPlaneCone(
    const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolAng,
    const Standard_Real TolTang, const Standard_Boolean Reversed, Standard_Boolean& Empty,
    Standard_Boolean& Multpoint, IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points)
{
  const IntSurf_Quadric& aQPln = Reversed ? Quad2 : Quad1;
  const IntSurf_Quadric& aQCon = Reversed ? Quad1 : Quad2;
  const gp_Cone          aCone = aQCon.Cone();
  const gp_Pnt           anApex = aCone.Apex();
  const gp_Dir&          anAxis = aCone.Axis().Direction();
  IntAna_QuadQuadGeo     anInt;
  anInt.Perform(aQPln.Plane(), aCone, TolAng, TolTang);
  if (!anInt.IsDone())
    return Standard_False;
  Empty = Standard_False;
  switch (anInt.ResultType())
  {
    case IntAna_GeoPoints:
      Frame::AppendPoint(Quad1, Quad2, anInt.Point(1), TolTang, Standard_False, Points);
      break;
    case IntAna_GeoLines: {
      IntPatch_Point aX = Frame::MakePoint(Quad1, Quad2, anApex, TolTang, Standard_False);
      if (anInt.NbSolutions() == 1)
      {
        // The plane touches the cone along a generatrix.
        gp_Lin                 aL  = orientedAlong(anInt.Line(1), anAxis);
        // aL runs with the axis, so w + 5 lies on the nappe the axis points into. aPa is 5 from
        // the apex on the axis, inside that nappe, and the vector from aPs to aPa shows on which
        // side of the plane the nappe lies.
        const Standard_Real    w   = ElCLib::Parameter(aL, anApex);
        const gp_Pnt           aPs = ElCLib::Value(w + THE_APEX_OFFSET, aL);
        const gp_Pnt           aPa = anApex.Translated(THE_APEX_OFFSET * gp_Vec(anAxis));
        aX.SetLineParameter(w);
        // The second half-line, reversed, lies on the other side of both.
        Frame::AppendHalfLine(Frame::TouchingLine(aL, aQPln, aQCon, aPs, gp_Vec(aPs, aPa), Reversed), aX, Lines);
        aL.Reverse();
        Frame::AppendHalfLine(Frame::TouchingLine(aL, aQPln, aQCon, aPs, gp_Vec(aPs, aPa), Reversed, Standard_True),
                              aX, Lines);
      }
      else
      {
        // Two generatrices through the apex: four half-lines from it.
        Multpoint = Standard_True;
        aX.SetMultiplePoint(Standard_True);
        for (Standard_Integer i = 1; i <= anInt.NbSolutions(); ++i)
        {
          gp_Lin              aL = orientedAlong(anInt.Line(i), anAxis);
          const Standard_Real w  = ElCLib::Parameter(aL, anApex);
          IntSurf_TypeTrans   aT1, aT2;
          // The types are taken 5 away from the apex because a cone has no normal at the apex
          // itself. They are found once per generatrix, before the reversal, and serve both of its
          // halves.
          Frame::CrossingTypes(Quad1, Quad2, ElCLib::Value(w + THE_APEX_OFFSET, aL), gp_Vec(aL.Direction()), 0.0,
                               aT1, aT2);
          aX.SetLineParameter(w);
          Frame::AppendHalfLine(new IntPatch_GLine(aL, Standard_False, aT1, aT2), aX, Lines);
          aL.Reverse();
          // Reversing a line changes the sign of its parameters: an apex at 3 is at -3 afterwards,
          // so the vertex parameter is computed again.
          aX.SetLineParameter(ElCLib::Parameter(aL, anApex));
          Frame::AppendHalfLine(new IntPatch_GLine(aL, Standard_False, aT1, aT2), aX, Lines);
        }
      }
      break;
    }
    case IntAna_GeoCircles: {
      gp_Circ aC = anInt.Circle(1);
      Frame::SeatCircleOnCone(aCone, aC);
      Lines.Append(Frame::SampledLine(aC, Quad1, Quad2, 0.0, 0.0));
      break;
    }
    case IntAna_GeoEllipses:
      Lines.Append(Frame::SampledLine(anInt.Ellipse(1), Quad1, Quad2, 0.0, 0.0));
      break;
    case IntAna_GeoParabola: {
      // The sample point is the vertex, where the tangent runs along the parabola's local Y axis.
      const gp_Parab aPar = anInt.Parabola(1);
      Lines.Append(
          Frame::CrossingLine(aPar, Quad1, Quad2, aPar.Location(), gp_Vec(aPar.Position().YDirection()), 1e-8));
      break;
    }
    case IntAna_GeoHyperbolas:
      for (Standard_Integer i = 1; i <= 2; ++i)
      {
        const gp_Hypr aH  = anInt.Hyperbola(i);
        const gp_Ax2& aPos = aH.Position();
        // The sample is the vertex of the branch, one major radius from the centre along X: with a
        // radius of 3 it is 3 away, and the tangent there runs along Y.
        const gp_Pnt  aP   = aPos.Location().Translated(aH.MajorRadius() * gp_Vec(aPos.XDirection()));
        Lines.Append(Frame::CrossingLine(aH, Quad1, Quad2, aP, gp_Vec(aPos.YDirection()), 1e-8));
      }
      break;
    default:
      return Standard_False;
  }
  return Standard_True;
}
