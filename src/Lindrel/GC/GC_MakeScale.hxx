// Scaling of space about a point, as a Geom_Transformation object held by handle.
#ifndef GC_MakeScale_HeaderFile
#define GC_MakeScale_HeaderFile

#include <Geom_Transformation.hxx>
#include <gce_TransformMaker.hxx>
#include <gp_Pnt.hxx>

class GC_MakeScale : public gce_TransformMaker<Handle(Geom_Transformation)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Scaling by the factor Scale about Point.
  Standard_EXPORT GC_MakeScale(const gp_Pnt& Point, const Standard_Real Scale);
};

#endif
