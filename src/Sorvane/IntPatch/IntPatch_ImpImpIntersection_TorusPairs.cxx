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
  return theReversed ? theQ1 : theQ2;
}
const IntSurf_Quadric& otherOf(const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2,
                               const Standard_Boolean theReversed)
{
  return theReversed ? theQ2 : theQ1;
}
} // namespace

Standard_Boolean IntPatch_ImpImpIntersection_TorusPairs::AddTorusCircles(const IntSurf_Quadric& Quad1,
                                                                         const IntSurf_Quadric& Quad2,
                                                                         const IntAna_QuadQuadGeo& G,
                                                                         Standard_Boolean& Empty,
                                                                         IntPatch_SequenceOfLine& Lines)
{
  if (!G.IsDone())
    return Standard_False;
  Empty = Standard_False;
  switch (G.ResultType())
  {
    case IntAna_GeoCircles: {
      const Standard_Boolean aSeat = Quad1.TypeQuadric() == Quad2.TypeQuadric();
      for (Standard_Integer i = 1; i <= G.NbSolutions(); ++i)
      {
        gp_Circ aC = G.Circle(i);
        if (aSeat)
          Frame::SeatCircleOnTorus(Quad1.Torus(), aC);
        Lines.Append(Frame::SampledLine(aC, Quad1, Quad2, 0.0, 1e-8));
      }
      return Standard_True;
    }
    case IntAna_GeoEmpty:
      Empty = Standard_True;
      return Standard_True;
    default:
      return Standard_False;
  }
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
  IntAna_QuadQuadGeo anInt(aPln, aTor, TolTang);
  if (!anInt.IsDone())
    return Standard_False;
  Empty = Standard_False;
  switch (anInt.ResultType())
  {
    case IntAna_GeoCircles: {
      // Circles of a meridian plane keep the frame the closed form gave.
      const Standard_Real anAngle = aPln.Axis().Direction().Angle(aTor.Axis().Direction());
      const Standard_Boolean aSeat = Abs(M_PI / 2.0 - anAngle) > Precision::Angular();
      for (Standard_Integer i = 1; i <= anInt.NbSolutions(); ++i)
      {
        gp_Circ aC = anInt.Circle(i);
        if (aSeat)
          Frame::SeatCircleOnTorus(aTor, aC);
        Lines.Append(Frame::SampledLine(aC, Quad1, Quad2, 0.0, 0.0));
      }
      return Standard_True;
    }
    case IntAna_GeoEmpty:
      Empty = Standard_True;
      return Standard_True;
    default:
      return Standard_False;
  }
}

Standard_Boolean IntPatch_ImpImpIntersection_TorusPairs::IntersectCylinderTorus(const IntSurf_Quadric& Quad1,
                                                                                const IntSurf_Quadric& Quad2,
                                                                                const Standard_Real TolTang,
                                                                                const Standard_Boolean Reversed,
                                                                                Standard_Boolean& Empty,
                                                                                IntPatch_SequenceOfLine& Lines)
{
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
  const IntAna_QuadQuadGeo anInt(Quad1.Torus(), Quad2.Torus(), TolTang);
  if (!anInt.IsDone())
    return Standard_False;
  if (anInt.ResultType() == IntAna_GeoSameSurface)
  {
    Empty = Standard_False;
    Same  = Standard_True;
    return Standard_True;
  }
  return AddTorusCircles(Quad1, Quad2, anInt, Empty, Lines);
}
