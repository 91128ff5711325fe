// At a tangent contact, on which side of the other curve a curve lies.
#ifndef IntRes2d_Situation_HeaderFile
#define IntRes2d_Situation_HeaderFile

enum IntRes2d_Situation
{
  IntRes2d_Inside,
  IntRes2d_Outside,
  IntRes2d_Undetermined
};

#endif
