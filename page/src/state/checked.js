// The ticked slopes of the list: a one-off pick for the slope tools and for the command
// "Отмеченные". A Set keeps the order in which they were ticked.
export const checkedSkaty = new Set();
