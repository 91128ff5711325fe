/*
 * Solves a torus against another surface with the closed form of IntAna_QuadQuadGeo and turns the
 * circles it finds into sampled lines. The pair methods pick out the torus and its partner through
 * Reversed, run the closed form and end in appendCircles, the plane directly and the rest through
 * AddTorusCircles. Quad1 and Quad2 stay in the callers' order when the lines are built, whichever
 * of them is the torus. False means the pair was not solved here; true with Empty set means there
 * is nothing to add. Lines is appended to and not cleared.
 */
#include <IntPatch_ImpImpIntersection_TorusPairs.hxx>

#include <IntPatch_ImpImpIntersection_Frame.hxx>
#include <Precision.hxx>

namespace
{
typedef IntPatch_ImpImpIntersection_Frame Frame;

// The torus and the other surface of a pair in the callers' order.
const IntSurf_Quadric& torusOf(const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2,
                               const Standard_Boolean theReversed)
{
  // With the torus as first surface this gives theQ1 and otherOf gives theQ2. Both hand back
  // references to the arguments, so the result must not outlive them.
  return theReversed ? theQ1 : theQ2;
}
const IntSurf_Quadric& otherOf(const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2,
                               const Standard_Boolean theReversed)
{
  return theReversed ? theQ2 : theQ1;
}
// The circles of theG as lines, each seated on theSeat when given; false
// for an answer other than circles or no intersection.
Standard_Boolean appendCircles(const IntAna_QuadQuadGeo& theG, const IntSurf_Quadric& theQ1,
                               const IntSurf_Quadric& theQ2, const gp_Torus* theSeat, const Standard_Real theThreshold,
                               Standard_Boolean& theEmpty, IntPatch_SequenceOfLine& theLines)
{
  // theEmpty is left as it was on this failure, while an answer refused further down leaves it
  // false, so it tells something only when true is returned.
  if (!theG.IsDone())
    return Standard_False;
  theEmpty = Standard_False;
  switch (theG.ResultType())
  {
    case IntAna_GeoCircles:
      for (Standard_Integer i = 1; i <= theG.NbSolutions(); ++i)
      {
        gp_Circ aC = theG.Circle(i);
        // Seating has to come before the sampling, because the line is built from aC as it stands
        // at that call. A null seat keeps the frame of the closed form.
        if (theSeat != nullptr)
          Frame::SeatCircleOnTorus(*theSeat, aC);
        theLines.Append(Frame::SampledLine(aC, theQ1, theQ2, 0.0, theThreshold));
      }
      return Standard_True;
    // No intersection is a successful answer: nothing is appended, and the flag alone tells it
    // from circles.
    case IntAna_GeoEmpty:
      theEmpty = Standard_True;
      return Standard_True;
    // Single points, other curves and coincident surfaces end here. Two equal tori do not, since
    // IntersectTorusTorus catches them first.
    default:
      return Standard_False;
  }
}
} // namespace

Standard_Boolean IntPatch_ImpImpIntersection_TorusPairs::AddTorusCircles(const IntSurf_Quadric& Quad1,
                                                                         const IntSurf_Quadric& Quad2,
                                                                         const IntAna_QuadQuadGeo& G,
                                                                         Standard_Boolean& Empty,
                                                                         IntPatch_SequenceOfLine& Lines)
{
  const gp_Torus aTorus = Quad1.Torus();
  // Equal types mean two tori only because one of the quadrics is a torus by contract; two
  // cylinders would compare equal as well. The torus is held in a local so that its address stays
  // valid during the call.
  return appendCircles(G, Quad1, Quad2, Quad1.TypeQuadric() == Quad2.TypeQuadric() ? &aTorus : nullptr, 1e-8, Empty,
                       Lines);
}

Standard_Boolean IntPatch_ImpImpIntersection_TorusPairs::IntersectPlaneTorus(const IntSurf_Quadric& Quad1,
                                                                             const IntSurf_Quadric& Quad2,
                                                                             const Standard_Real TolTang,
                                                                             const Standard_Boolean Reversed,
                                                                             Standard_Boolean& Empty,
                                                                             IntPatch_SequenceOfLine& Lines)
{
  const gp_Pln       aPln = otherOf(Quad1, Quad2, Reversed).Plane();
  const gp_Torus     aTor = torusOf(Quad1, Quad2, Reversed).Torus();
  // Circles of a meridian plane keep the frame the closed form gave.
  const Standard_Real anAngle = aPln.Axis().Direction().Angle(aTor.Axis().Direction());
  // The angle between the plane's normal and the torus axis runs from 0 to pi. A plane square to
  // the axis has angle 0, the difference is pi/2 and the circles are seated; a plane parallel to
  // the axis has angle pi/2, the difference is 0 and they are not.
  const Standard_Boolean aSeat = Abs(M_PI / 2.0 - anAngle) > Precision::Angular();
  // AddTorusCircles would not do here: it seats by comparing types, which differ for a plane and a
  // torus, and it passes 1e-8 where this pair passes 0.0.
  return appendCircles(IntAna_QuadQuadGeo(aPln, aTor, TolTang), Quad1, Quad2, aSeat ? &aTor : nullptr, 0.0, Empty,
                       Lines);
}

Standard_Boolean IntPatch_ImpImpIntersection_TorusPairs::IntersectCylinderTorus(const IntSurf_Quadric& Quad1,
                                                                                const IntSurf_Quadric& Quad2,
                                                                                const Standard_Real TolTang,
                                                                                const Standard_Boolean Reversed,
                                                                                Standard_Boolean& Empty,
                                                                                IntPatch_SequenceOfLine& Lines)
{
  // The closed form takes the torus second, so the roles are sorted out here, while the call below
  // still gets the quadrics in the callers' order.
  const IntAna_QuadQuadGeo anInt(otherOf(Quad1, Quad2, Reversed).Cylinder(),
                                 torusOf(Quad1, Quad2, Reversed).Torus(), TolTang);
  return AddTorusCircles(Quad1, Quad2, anInt, Empty, Lines);
}

Standard_Boolean IntPatch_ImpImpIntersection_TorusPairs::IntersectConeTorus(const IntSurf_Quadric& Quad1,
                                                                            const IntSurf_Quadric& Quad2,
                                                                            const Standard_Real TolTang,
                                                                            const Standard_Boolean Reversed,
                                                                            Standard_Boolean& Empty,
                                                                            IntPatch_SequenceOfLine& Lines)
{
  const IntAna_QuadQuadGeo anInt(otherOf(Quad1, Quad2, Reversed).Cone(), torusOf(Quad1, Quad2, Reversed).Torus(),
                                 TolTang);
  // The types of a cone and a torus differ, so the circles are not seated.
  return AddTorusCircles(Quad1, Quad2, anInt, Empty, Lines);
}

Standard_Boolean IntPatch_ImpImpIntersection_TorusPairs::IntersectSphereTorus(const IntSurf_Quadric& Quad1,
                                                                              const IntSurf_Quadric& Quad2,
                                                                              const Standard_Real TolTang,
                                                                              const Standard_Boolean Reversed,
                                                                              Standard_Boolean& Empty,
                                                                              IntPatch_SequenceOfLine& Lines)
{
  const IntAna_QuadQuadGeo anInt(otherOf(Quad1, Quad2, Reversed).Sphere(),
                                 torusOf(Quad1, Quad2, Reversed).Torus(), TolTang);
  return AddTorusCircles(Quad1, Quad2, anInt, Empty, Lines);
}

Standard_Boolean IntPatch_ImpImpIntersection_TorusPairs::IntersectTorusTorus(const IntSurf_Quadric& Quad1,
                                                                             const IntSurf_Quadric& Quad2,
                                                                             const Standard_Real TolTang,
                                                                             Standard_Boolean& Same,
                                                                             Standard_Boolean& Empty,
                                                                             IntPatch_SequenceOfLine& Lines)
{
  // Both surfaces are tori, so no Reversed is needed. The order still matters, as the circles get
  // seated on Quad1's torus.
  const IntAna_QuadQuadGeo anInt(Quad1.Torus(), Quad2.Torus(), TolTang);
  if (!anInt.IsDone())
    return Standard_False;
  // This must be tested before AddTorusCircles, which would refuse the answer and report the pair
  // as unsolved. The caller has to start with Same false to be able to read it.
  if (anInt.ResultType() == IntAna_GeoSameSurface)
  {
    Empty = Standard_False;
    Same  = Standard_True;
    return Standard_True;
  }
  return AddTorusCircles(Quad1, Quad2, anInt, Empty, Lines);
}
