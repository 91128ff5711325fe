// Scaling of the plane about a point, as a Geom2d_Transformation object held by handle.
#ifndef GCE2d_MakeScale_HeaderFile
#define GCE2d_MakeScale_HeaderFile

#include <Geom2d_Transformation.hxx>
#include <gce_TransformMaker.hxx>
#include <gp_Pnt2d.hxx>

class GCE2d_MakeScale : public gce_TransformMaker<Handle(Geom2d_Transformation)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Scaling by the factor Scale about Point.
  Standard_EXPORT GCE2d_MakeScale(const gp_Pnt2d& Point, const Standard_Real Scale);
};

#endif
