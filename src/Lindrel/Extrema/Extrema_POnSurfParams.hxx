// One sample of the point/surface grid: a point of the surface with its
// parameters, its squared distance to the point being projected, what it
// stands for and its grid indices (see Extrema_SampleKind).
//
// A default sample, like one built from (U, V, P), has squared distance 0,
// kind node and indices (0, 0).
#ifndef Extrema_POnSurfParams_HeaderFile
#define Extrema_POnSurfParams_HeaderFile

#include <Extrema_POnSurf.hxx>
#include <Extrema_SampleKind.hxx>
#include <Standard_Integer.hxx>

class Extrema_POnSurfParams : public Extrema_POnSurf
{
public:
  DEFINE_STANDARD_ALLOC

  Extrema_POnSurfParams() noexcept
      : mySqrDistance(0.0), myElementType(Extrema_SampleNode), myIndexU(0), myIndexV(0)
  {
  }

  Extrema_POnSurfParams(const Standard_Real U, const Standard_Real V, const gp_Pnt& P) noexcept
      : Extrema_POnSurf(U, V, P), mySqrDistance(0.0), myElementType(Extrema_SampleNode), myIndexU(0),
        myIndexV(0)
  {
  }

  void SetSquareDistance(const Standard_Real theSqrDistance) noexcept { mySqrDistance = theSqrDistance; }

  Standard_Real SquareDistance() const noexcept { return mySqrDistance; }

  void SetKind(const Extrema_SampleKind theKind) noexcept { myElementType = theKind; }

  Extrema_SampleKind Kind() const noexcept { return myElementType; }

  void SetIndices(const Standard_Integer theIndexU, const Standard_Integer theIndexV) noexcept
  {
    myIndexU = theIndexU;
    myIndexV = theIndexV;
  }

  void Indices(Standard_Integer& theIndexU, Standard_Integer& theIndexV) const noexcept
  {
    theIndexU = myIndexU;
    theIndexV = myIndexV;
  }

private:
  Standard_Real      mySqrDistance;
  Extrema_SampleKind myElementType;
  Standard_Integer   myIndexU;
  Standard_Integer   myIndexV;
};

#endif
