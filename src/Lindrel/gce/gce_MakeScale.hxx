// Scaling of space about a point, as a gp_Trsf value.
#ifndef gce_MakeScale_HeaderFile
#define gce_MakeScale_HeaderFile

#include <gce_TransformMaker.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

class gce_MakeScale : public gce_TransformMaker<gp_Trsf>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Scaling by the factor Scale about Point.
  Standard_EXPORT gce_MakeScale(const gp_Pnt& Point, const Standard_Real Scale);
};

#endif
