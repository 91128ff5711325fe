// How a curve passes the other one at an intersection point.
#ifndef IntRes2d_TypeTrans_HeaderFile
#define IntRes2d_TypeTrans_HeaderFile

enum IntRes2d_TypeTrans
{
  IntRes2d_In,
  IntRes2d_Out,
  IntRes2d_Touch,
  IntRes2d_Undecided
};

#endif
