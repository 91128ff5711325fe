// Where an intersection point lies on the domain of a curve.
#ifndef IntRes2d_Position_HeaderFile
#define IntRes2d_Position_HeaderFile

enum IntRes2d_Position
{
  IntRes2d_Head,
  IntRes2d_Middle,
  IntRes2d_End
};

#endif
