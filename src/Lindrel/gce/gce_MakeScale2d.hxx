// Scaling of the plane about a point, as a gp_Trsf2d value.
#ifndef gce_MakeScale2d_HeaderFile
#define gce_MakeScale2d_HeaderFile

#include <gce_TransformMaker.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>

class gce_MakeScale2d : public gce_TransformMaker<gp_Trsf2d>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Scaling by the factor Scale about Point.
  Standard_EXPORT gce_MakeScale2d(const gp_Pnt2d& Point, const Standard_Real Scale);
};

#endif
