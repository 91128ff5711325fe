// The base of the lines made of points on both surfaces (walking and
// restriction lines): uniform access to those points, numbered from 1.
#ifndef IntPatch_PointLine_HeaderFile
#define IntPatch_PointLine_HeaderFile

#include <IntPatch_Line.hxx>
#include <IntSurf_PntOn2S.hxx>

DEFINE_STANDARD_HANDLE(IntPatch_PointLine, IntPatch_Line)

class IntPatch_PointLine : public IntPatch_Line
{
public:
  virtual Standard_Integer       PointCount() const                      = 0;
  virtual const IntSurf_PntOn2S& PointAt(const Standard_Integer Index) const = 0;

  DEFINE_STANDARD_RTTI(IntPatch_PointLine)

protected:
  IntPatch_PointLine(const Standard_Boolean Tang, const IntSurf_TypeTrans Trans1,
                     const IntSurf_TypeTrans Trans2) noexcept
      : IntPatch_Line(Tang, Trans1, Trans2)
  {
  }
  IntPatch_PointLine(const Standard_Boolean Tang, const IntSurf_Situation Situ1,
                     const IntSurf_Situation Situ2) noexcept
      : IntPatch_Line(Tang, Situ1, Situ2)
  {
  }
  explicit IntPatch_PointLine(const Standard_Boolean Tang) noexcept : IntPatch_Line(Tang) {}
};

#endif
