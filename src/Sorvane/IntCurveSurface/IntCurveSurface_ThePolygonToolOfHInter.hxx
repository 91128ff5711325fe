// Static access to a curve polygon, and its text dump.
#ifndef IntCurveSurface_ThePolygonToolOfHInter_HeaderFile
#define IntCurveSurface_ThePolygonToolOfHInter_HeaderFile

#include <IntCurveSurface_ThePolygonOfHInter.hxx>

class IntCurveSurface_ThePolygonToolOfHInter
{
public:
  DEFINE_STANDARD_ALLOC

  static const Bnd_Box& Bounding(const IntCurveSurface_ThePolygonOfHInter& thePolygon)
  {
    return thePolygon.Bounding();
  }
  static Standard_Real DeflectionOverEstimation(const IntCurveSurface_ThePolygonOfHInter& thePolygon)
  {
    return thePolygon.DeflectionOverEstimation();
  }
  static Standard_Boolean Closed(const IntCurveSurface_ThePolygonOfHInter& thePolygon)
  {
    return thePolygon.Closed();
  }
  static Standard_Integer NbSegments(const IntCurveSurface_ThePolygonOfHInter& thePolygon)
  {
    return thePolygon.NbSegments();
  }
  static const gp_Pnt& SegmentStart(const IntCurveSurface_ThePolygonOfHInter& thePolygon,
                                  const Standard_Integer                    theIndex)
  {
    return thePolygon.SegmentStart(theIndex);
  }
  static const gp_Pnt& SegmentEnd(const IntCurveSurface_ThePolygonOfHInter& thePolygon,
                                const Standard_Integer                    theIndex)
  {
    return thePolygon.SegmentEnd(theIndex);
  }

  // Writes "\npol2d <n> <segments>", the deflection and one "pnt" line per
  // point to the standard output, n counting the dumps of the process.
  Standard_EXPORT static void Dump(const IntCurveSurface_ThePolygonOfHInter& thePolygon);
};

#endif
