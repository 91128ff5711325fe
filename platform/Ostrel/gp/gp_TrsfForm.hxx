// The kinds of transformation recorded by gp_Trsf, gp_Trsf2d, gp_GTrsf and
// gp_GTrsf2d.  gp_Identity (0) and gp_Other (8, a general affinity that is
// not a similarity) have fixed values; the others are numbered in between.
#ifndef gp_TrsfForm_HeaderFile
#define gp_TrsfForm_HeaderFile

enum gp_TrsfForm
{
  gp_Identity     = 0, // no change
  gp_Rotation     = 1, // rotation about an axis (a point in 2D)
  gp_Translation  = 2, // translation
  gp_PntMirror    = 3, // symmetry about a point
  gp_Ax1Mirror    = 4, // symmetry about a line
  gp_Ax2Mirror    = 5, // symmetry about a plane
  gp_Scale        = 6, // scaling about a point
  gp_CompoundTrsf = 7, // any other similarity
  gp_Other        = 8  // an affinity that is not a similarity
};

#endif
